#include "game/dressup/dress_up_links.h"

#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"

namespace hemline::game::dressup {

namespace {

// The interstitials of this screen are all of this type.
constexpr int kInterstitialType = 1;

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
  OpenByName("ThemeInfoView");
  (void)onClose;
}

void OpenGuide(const char* guide, std::function<void()> onFinish) {
  (void)guide;
  (void)onFinish;
  OpenByName("GuideView");
}

void OpenFight(const engine::Image* background, std::shared_ptr<RoleBodyData> look) {
  (void)background;
  (void)look;
  OpenByName("FightView");
}

void OpenMap() { OpenByName("MapView"); }
void OpenHome() { OpenByName("HomeView"); }
void SetTopBar(TopMode mode, std::function<void()> back) {
  (void)mode;
  (void)back;
}
void OpenMenu() { OpenByName("MenuView"); }
void CloseMenu() {
  if (ViewManager* vm = ViewManager::Instance()) vm->CloseView("MenuView");
}
void FreshMenuFor(ViewBase* view) { (void)view; }
void OpenStore(ItemID productid) {
  (void)productid;
  OpenByName("StoreView");
}
void OpenOnlineReward() { OpenByName("OnlineRewardView"); }
void OpenPhoto(std::shared_ptr<RoleBodyData> look, int id) {
  (void)look;
  (void)id;
  OpenByName("PhotoView");
}
void OpenProfile() { OpenByName("UserDataView"); }
void AddTaskProgress(EveryTaskID task, int count) {
  (void)task;
  (void)count;
}

void RequestInterstitial(AdDes placement) {
  if (SDKView* sdk = Global::SDK.Get())
    sdk->ShowInterstitial([](IvPlayEvent) {}, std::string(serial::EnumName(placement)),
                          kInterstitialType);
}

void OpenComposer(std::shared_ptr<ViewData> data) { (void)data; }
void HideComposer() {}
void OpenSavedLooks() {}
void ShowFeed() {}
bool IsLiveFeed(ViewBase* view) {
  (void)view;
  return false;
}
ViewBase* SavedLooksView() { return nullptr; }

}  // namespace hemline::game::dressup
