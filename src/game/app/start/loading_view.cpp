/*
 * Loads all the tables within Open, counting each one and moving the progress bar towards the
 * share that is done. The last count resets the saved state and schedules the start button, which
 * appears after a delay. A tap on it closes this screen and opens the next ones. Callbacks that
 * run later hold a handle to the view and test it, since the view may be gone by then.
 */
#include "game/app/start/loading_view.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_services.h"
#include "game/app/assets/resource_mgr.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/social/view_contr.h"

namespace hemline::game {

std::string LoadingView::ProgressTextOf(float fill) {
  // A hair under a whole per cent is that per cent: float steps of 1/19 must not round 100 up to
  // 101.
  constexpr float kSlack = 1e-4f;
  // One table of nineteen gives 5.26, shown as 6%. A full bar that adds up to 100.00001 becomes
  // 99.99991 after the slack and still shows 100%.
  const int percent = static_cast<int>(std::ceil(fill * 100 - kSlack));
  return std::string(kProgressPrefix) + std::to_string(percent) + "%";
}

void LoadingView::Init(ViewDataPtr data) { ViewBase::Init(data); }
void LoadingView::Close() { ViewBase::Close(); }
void LoadingView::RegisterButtons() { ViewBase::RegisterButtons(); }

void LoadingView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  SetFill(0);
  HideSocialWaitMarker();
  // Hidden until LoadComplete shows it, so the game cannot be started with tables still to load.
  if (engine::Button* button = m_StartBtn.Get()) button->gameObject().SetActive(false);
  for (std::string_view name : kTableLoadOrder) LoadItem(name);
}

void LoadingView::HideSocialWaitMarker() {
  if (ViewContr* host = ViewContr::Instance.Get()) {
    if (engine::GameObject* marker = host->m_WaitImage.Get()) marker->SetActive(false);
  }
}

void LoadingView::LoadItem(std::string_view name) {
  // A table that does not load is counted too; otherwise the count would never reach nineteen and
  // the start button would stay hidden.
  Global::config_datas.push_back(Core::ResourceMgr::Instance().LoadTable(name));
  // Texts shown by id are looked up again in the table now loaded, in the hub's language.
  if (name == kTableLoadOrder.front()) engine::UiServices::LanguageChanged();
  OnLoadPercent();
}

void LoadingView::OnLoadPercent() {
  ++_loadCount;
  // The cast comes first because an integer division would give 0 until the last table. After five
  // tables the target is 5/19, about 0.26.
  const float target = static_cast<float>(_loadCount) / kTableCount;
  engine::Handle<LoadingView> self(*this);
  fill_tween_ = engine::Tweens::To<float>(
      id(), [self] { return self ? self->fill_ : 0.0f; },
      [self](const float& fill) {
        if (self) self->SetFill(fill);
      },
      target, kFillSeconds);
  if (_loadCount > kTableCount - 1) {
    engine::log::Info("{}", kTablesLoadedLine);
    // Runs after the last table has been added to Global::config_datas, and before the start
    // button can appear.
    Storage::ResetStorgeData();
    LoadComplete();
  }
}

void LoadingView::LoadComplete() {
  engine::Handle<LoadingView> self(*this);
  engine::Tweens::DelayedCall(
      id(), kStartDelaySeconds,
      [self] {
        LoadingView* view = self.Get();
        if (!view) return;
        // The parent of the fill is the whole bar, so hiding it takes the frame away together with
        // the fill.
        if (engine::Image* fill = view->progressfill.Get(); fill && fill->gameObject().parent())
          fill->gameObject().parent()->SetActive(false);
        engine::Button* button = view->m_StartBtn.Get();
        if (!button) return;
        button->gameObject().SetActive(true);
        engine::Tweens::Scale(button->transform(), kPulseScale, kPulseSeconds)
            .SetLoops(-1, engine::LoopType::kYoyo);
        // The flag keeps a second run of LoadComplete from adding another listener, which would
        // make one tap count twice.
        if (!view->start_listening_) {
          view->start_listening_ = true;
          button->onClick.Add(view->id(), [self] {
            if (self) self->OnStartClicked();
          });
        }
      },
      true);
}

void LoadingView::OnStartClicked() {
  // The button is made non-interactable below, so a second tap stops here and the menu opens once.
  if (!StartInteractable()) return;
  Close();
  Global::GuideList.clear();
  m_StartBtn->SetInteractable(false);
  if (ViewManager* manager = ViewManager::Instance()) {
    for (const char* next : {"ClickEffView", "MenuView", "EffectView"})
      manager->OpenView(next, nullptr);
  }
}

// The button's own state is not enough: it may be interactable while still hidden, so the listener
// must have been added as well.
bool LoadingView::StartInteractable() const {
  const engine::Button* button = m_StartBtn.Get();
  return start_listening_ && button && button->interactable();
}

void LoadingView::SetFill(float fill) {
  // Kept apart from the image because the tween reads its current value back from here, and the
  // image may not be linked.
  fill_ = fill;
  progress_text_ = ProgressTextOf(fill);
  if (engine::Image* image = progressfill.Get()) image->SetFillAmount(fill);
  if (engine::Text* text = loadingdescript.Get()) text->SetText(progress_text_);
}

}  // namespace hemline::game
