/*
 * Carries a screen through its life by pairing a recorded status with the active flag of its
 * object. Init binds handlers once and leaves the screen hidden, Open shows it, and Close hides it
 * before handing over to the view manager, which takes it off the back stack and may bring back
 * the screen beneath.
 */
#include "game/app/view/view_base.h"

#include <typeinfo>

#include "engine/anim/tweens.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"

namespace hemline::game {

namespace {
constexpr float kOpenScaleSeconds = 0.5f;
}

void ViewBase::Close() {
  // Status and visibility change first, because the manager's call may reopen another screen
  // before it returns.
  _viewStatu = ViewStatu::关闭;
  gameObject().SetActive(false);
  if (ViewManager* manager = ViewManager::Instance()) manager->CloseView(*this);
}

void ViewBase::ReView(ViewDataPtr data) {
  Init(data);
  Open(data);
}

void ViewBase::Init(ViewDataPtr /*data*/) {
  // Cleared before the Register steps, so a back callback set in one of them survives.
  _backCallback = nullptr;
  _viewStatu = ViewStatu::初始化;
  RegisterButtons();
  RegisterEvent();
  RegisterToggle();
  gameObject().SetActive(false);
}

void ViewBase::Open(ViewDataPtr /*data*/) {
  _viewStatu = ViewStatu::开启;
  gameObject().SetActive(true);
}

void ViewBase::CleanButtonListener() {
  for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true))
    button->onClick.Clear();
}

void ViewBase::CleanToggleListener() {
  for (engine::Toggle* toggle : gameObject().GetComponentsInChildren<engine::Toggle>(true))
    toggle->onValueChanged.Clear();
}

void ViewBase::ShowViewOpenByScaleAnim() {
  engine::GameObject* background = gameObject().Find("BG");
  if (!background || background->childCount() == 0) return;
  engine::Transform& panel = background->GetChild(0).transform();
  panel.SetLocalScale(glm::vec3(0));
  engine::Tweens::Scale(panel, 1.0f, kOpenScaleSeconds).SetEase(engine::Ease::OutBack);
}

std::string ViewBase::ViewName() const {
  return type() ? type()->name : engine::PlainTypeName(typeid(*this));
}

}  // namespace hemline::game
