/*
 * Turns requests from the dress-up screen into calls on screens of other areas. Screens opened
 * through the view manager share OpenByName, with the wrappers packing their arguments into that
 * screen's data object first. The composer and the saved looks are reached through compose_links
 * instead, and the menu is also fetched as an existing view to be changed in place. When a target
 * is absent, the request ends there and the caller gets no error back.
 */
#include "game/dressup/dress_up_links.h"

#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/contest/fight_view.h"
#include "game/contest/theme_info_view.h"
#include "game/menu/every_task_logic.h"
#include "game/menu/guide_view.h"
#include "game/menu/menu_view.h"
#include "game/rewards/store_view.h"
#include "game/social/compose/compose_links.h"
#include "game/social/compose/send_new_data_view.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/photo/photo_view.h"
#include "game/studio/role/model_list_view.h"

namespace hemline::game::dressup {

namespace {

// The interstitials of this screen are all of this type.
constexpr int kInterstitialType = 1;

// The registration test turns an unknown name into a warning. Names are plain strings the compiler
// cannot check, so a renamed screen shows up only in this log line.
void OpenByName(const char* name, ViewDataPtr data = nullptr) {
  ViewManager* vm = ViewManager::Instance();
  if (!vm || !vm->IsRegister(name)) {
    engine::log::Warn("DressUpView: no screen {} to open", name);
    return;
  }
  vm->OpenView(name, std::move(data));
}

}  // namespace

void OpenThemeInfo(std::function<void()> onClose) {
  auto data = std::make_shared<ThemeInfoViewData>();
  data->CloseCallback = std::move(onClose);
  OpenByName("ThemeInfoView", data);
}

// The guide name is copied into the data under the same constants that AddGuide and RaiseGuide
// take, so the three must agree for one tutorial.
void OpenGuide(const char* guide, std::function<void()> onFinish) {
  auto data = std::make_shared<GuideViewData>();
  data->GuideName = guide;
  data->FinishCallback = std::move(onFinish);
  OpenByName("GuideView", data);
}

// Without a background image, bgSprite keeps its default. The look is moved into the data as a
// shared pointer, not copied, so changes made through another owner would be seen by the contest
// too.
void OpenFight(const engine::Image* background, std::shared_ptr<RoleBodyData> look) {
  auto data = std::make_shared<FightViewData>();
  if (background) data->bgSprite = background->sprite();
  data->playerRoleData = std::move(look);
  OpenByName("FightView", data);
}

void OpenMap() { OpenByName("MapView"); }
void OpenHome() { OpenByName("HomeView"); }
// Works only on a menu the view manager already has; otherwise the back callback is dropped, so
// the menu must exist before this is called. Any mode other than Mode_3 ends up as Mode_2.
void SetTopBar(TopMode mode, std::function<void()> back) {
  ViewManager* vm = ViewManager::Instance();
  MenuView* menu = vm ? vm->GetView<MenuView>() : nullptr;
  if (!menu) return;
  menu->SetTopStatu(mode == TopMode::Mode_3 ? CurrencyMode::Mode_3 : CurrencyMode::Mode_2,
                    std::move(back), false);
}
void OpenMenu() { OpenByName("MenuView"); }
void CloseMenu() {
  if (ViewManager* vm = ViewManager::Instance()) vm->CloseView("MenuView");
}
void FreshMenuFor(ViewBase* view) {
  ViewManager* vm = ViewManager::Instance();
  if (MenuView* menu = vm ? vm->GetView<MenuView>() : nullptr) menu->OnFreshMenuUI(view);
}
void OpenStore(ItemID productid) {
  auto data = std::make_shared<StoreViewData>();
  data->productid = productid;
  OpenByName("StoreView", data);
}
void OpenOnlineReward() { OpenByName("OnlineRewardView"); }
void OpenPhoto(std::shared_ptr<RoleBodyData> look, int id) {
  auto data = std::make_shared<PhotoViewData>();
  data->RoleData = std::move(look);
  data->ID = id;
  OpenByName("PhotoView", data);
}
void OpenProfile() { OpenByName("UserDataView"); }
void AddTaskProgress(EveryTaskID task, int count) { EveryTaskLogic::AddTaskProgress(task, count); }

// The placement travels as the enumerator's name, so renaming a value of AdDes changes the string
// handed to the SDK. The empty callback discards the outcome.
void RequestInterstitial(AdDes placement) {
  if (SDKView* sdk = Global::SDK.Get())
    sdk->ShowInterstitial([](IvPlayEvent) {}, std::string(serial::EnumName(placement)),
                          kInterstitialType);
}

void OpenComposer(std::shared_ptr<ViewData> data) {
  if (SetImageView* composer = compose_links::Composer()) {
    composer->OnOpen(std::move(data));
  } else {
    engine::log::Warn("DressUpView: no post composer to open");
  }
}
// Deactivates the composer's object directly instead of closing it through the view manager.
void HideComposer() {
  if (SetImageView* composer = compose_links::Composer()) composer->gameObject().SetActive(false);
}
// Tests the whole hierarchy, so a composer that is active itself but sits under a hidden parent
// counts as not showing.
bool ComposerShowing() {
  const SetImageView* composer = compose_links::Composer();
  return composer && composer->gameObject().activeInHierarchy();
}
void OpenSavedLooks() {
  if (ModelListView* looks = compose_links::SavedLooks()) looks->OnOpen(std::nullopt);
}
void LeavePostFlow() { SendNewDataView::LeavePostFlow(); }
// Can be null, as OpenSavedLooks also allows for, so callers must test the result.
ViewBase* SavedLooksView() { return compose_links::SavedLooks(); }

}  // namespace hemline::game::dressup
