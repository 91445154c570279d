/*
 * Dresses the menu frame for whichever view has just become active and passes rewards on to the
 * top bar. Init subscribes to EventHub::OnViewActive, and each event takes the name of the view's
 * game object through TopModeFor for the top bar and TabFor for the tab bar, then sets the
 * map-only buttons and the red dots. Rewards given to ShowFlyItems or ShowFlyReward are credited
 * by the top bar when they land, or at once when there is no top bar.
 */
#include "game/menu/menu_view.h"

#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/storage.h"
#include "game/menu/bottom_switch.h"
#include "game/menu/home_view.h"
#include "game/menu/menu_top_view.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

constexpr std::string_view kMapView = "MapView";
constexpr std::string_view kStoreView = "StoreView";
constexpr std::string_view kFeed = "SocialDataView";
constexpr std::string_view kFeedClone = "SocialDataView(Clone)";

// Screens over which the bar slides out.
constexpr std::string_view kBarless[] = {
    "FightResultView", "VipStoreView", "FightStartView",        "FightView",
    "ThemeInfoView",   "ADUnlockView", "SocialDataView(Clone)", "SocialDataView"};
// Screens that show the back button in place of the avatar.
constexpr std::string_view kWithBack[] = {"DressUpView", "StoreView", "ModelListView",
                                          "SetImageView"};

template <std::size_t N>
bool Among(const std::string& name, const std::string_view (&names)[N]) {
  for (std::string_view each : names)
    if (name == each) return true;
  return false;
}

bool IsOpen(const char* name) {
  ViewBase* view = Global::VM ? Global::VM->FindView(name) : nullptr;
  return view && view->GetStatu() == ViewStatu::开启;
}

// A VIP tier's "taken today" flag counts only on the day it was taken.
bool TakenToday(bool taken, VipType tier) {
  // A flag stored as true with yesterday's date comes back false, so the reward counts as due
  // again. The first-login test comes before the date is read, and while it holds the flag is
  // ignored.
  if (!taken) return false;
  if (Storage::GetIsFirstLoginDate(tier)) return false;
  return !Utils::IsNewDayWithDay(Storage::GetVipLoginDate(tier));
}

// With no bar to fly to, the currencies among `items` are credited at once, so nothing earned is
// lost.
void CreditAtOnce(const std::vector<std::pair<int, int>>& items,
                  const std::function<void()>& onCredited, const std::function<void()>& callback) {
  // Other ids are passed over, but both callbacks still run. The credit comes before onCredited,
  // so the mark that the reward was taken is made after the reward is in Storage.
  for (auto [id, count] : items)
    if (id == static_cast<int>(ItemID::Cash) || id == static_cast<int>(ItemID::Diamond))
      Storage::Add_Item<int>(static_cast<ItemID>(id), count);
  if (onCredited) onCredited();
  if (callback) callback();
}

}  // namespace

// The bar-less names are tested first, and a name in neither table gets Mode_1, so a new screen
// shows the bar unless it is listed. "FightView" gives None, "StoreView" Mode_2 and "MapView"
// Mode_1.
CurrencyMode TopModeFor(const std::string& screen_name) {
  if (Among(screen_name, kBarless)) return CurrencyMode::None;
  if (Among(screen_name, kWithBack)) return CurrencyMode::Mode_2;
  return CurrencyMode::Mode_1;
}

int TabFor(const std::string& screen_name) {
  if (screen_name == kStoreView) return BottomSwitch::kShopTab;
  if (screen_name == "LevelView") return BottomSwitch::kLevelTab;
  if (screen_name == kMapView) return BottomSwitch::kMapTab;
  if (screen_name == "JudgeView") return BottomSwitch::kJudgeTab;
  if (screen_name == "TaskView") return BottomSwitch::kTaskTab;
  if (screen_name == kFeedClone || screen_name == kFeed) return BottomSwitch::kNewTab;
  return -1;
}

MenuView* MenuView::Instance() { return Global::VM ? Global::VM->GetView<MenuView>() : nullptr; }

void MenuView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  // The callback holds a plain this, so the subscription must not outlive the menu; id() is the
  // key it is registered under.
  EventHub::OnViewActive.Add(id(), [this](ViewBase* view) { OnFreshMenuUI(view); });
}

void MenuView::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnVipStore) {
    ButtonExtension::AddListener(*btnVipStore, [] {
      if (Global::VM) Global::VM->OpenView("VipStoreView", nullptr);
    });
  }
  if (btnDailySpin) {
    ButtonExtension::AddListener(*btnDailySpin, [] {
      if (Global::VM) Global::VM->OpenView("TurnTableView", nullptr);
    });
  }
  if (btnOnlineReward) {
    ButtonExtension::AddListener(*btnOnlineReward, [] {
      if (Global::VM) Global::VM->OpenView("OnlineRewardView", nullptr);
    });
  }
  if (btnTest) ButtonExtension::AddListener(*btnTest, [this] { OnClickedTest(); });
}

void MenuView::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  if (topView) {
    topView->Init(nullptr);
    topView->Open(nullptr);
  }
  OnFresh();
  if (bottomSwitch) bottomSwitch->ReView(nullptr);
  const std::string& avatar = PlayerServerData::m_ResLogin.avatar;
  // An empty avatar leaves the sprite that is already on the icon.
  if (m_Icon && !avatar.empty()) m_Icon->SetSprite(avatar);
}

void MenuView::Close() { ViewBase::Close(); }

void MenuView::OnFreshMenuUI(ViewBase* view) {
  if (!view) return;
  const std::string& name = view->gameObject().name();
  if (topView) topView->SetStatu(TopModeFor(name), view->BackCallback(), false);
  OnFreshBottomBar(name);
  OnGameFresh(name);
}

void MenuView::OnFreshBottomBar(const std::string& name) {
  if (m_TopObj) m_TopObj->SetActive(name != kFeed);
  if (bottomSwitch) {
    const int tab = TabFor(name);
    // The shop tab would also pass the tab >= 0 test below, so this case has to come first: the
    // store opened over the dress-up screen hides the tab bar, while the store on its own marks
    // its tab.
    if (tab == BottomSwitch::kShopTab && IsOpen("DressUpView")) {
      bottomSwitch->SetSwitchStute(BarShowStute::Hide);
    } else if (tab >= 0) {
      bottomSwitch->SetSwitchStute(BarShowStute::Show);
      bottomSwitch->NoticeOnlyToggleShow(tab);
    } else {
      bottomSwitch->SetSwitchStute(BarShowStute::Hide);
    }
  }
  const bool on_map = name == kMapView;
  if (btnDailySpin) btnDailySpin->gameObject().SetActive(on_map);
  if (btnVipStore) btnVipStore->gameObject().SetActive(on_map);
  if (btnOnlineReward) btnOnlineReward->gameObject().SetActive(on_map && Storage::IsGuideOver());
  if (m_TaskBtn) m_TaskBtn->SetActive(on_map);
}

void MenuView::OnGameFresh(const std::string& name) {
  ViewBase* map = Global::VM ? Global::VM->FindView(std::string(kMapView)) : nullptr;
  // While the map is still open beneath another active screen, its city card is put away and the
  // red dots are left as they are. They are recomputed when the map itself becomes active or when
  // it is not open.
  if (name != kMapView && map && map->GetStatu() == ViewStatu::开启) {
    screen_links::HideCityCard(*map);
    return;
  }
  OnFresh();
}

void MenuView::SetTopStatu(CurrencyMode mode, std::function<void()> cb, bool isClose) {
  if (topView) topView->SetStatu(mode, std::move(cb), isClose);
}

void MenuView::ShowFlyItem(int id, int count, std::function<void()> callback) {
  ShowFlyReward(id, count, nullptr, nullptr, std::move(callback));
}

void MenuView::ShowFlyItem(int id, int count, engine::Transform* start,
                           std::function<void()> callback) {
  if (topView) {
    // The last argument leaves the bar's buttons enabled even with a null start, unlike
    // ShowFlyReward below.
    topView->ShowFlyReward(id, count, start, nullptr, std::move(callback), false);
  } else if (callback) {
    callback();
  }
}

void MenuView::ShowFlyItems(std::vector<std::pair<int, int>> items, engine::Transform* start,
                            std::function<void()> onCredited, std::function<void()> callback) {
  if (topView) {
    // The last argument disables the bar's buttons during the flight when start is null. The
    // arguments are moved only on this path, which returns, so CreditAtOnce below still gets them
    // whole.
    topView->ShowFlyItems(std::move(items), start, std::move(onCredited), std::move(callback),
                          start == nullptr);
    return;
  }
  CreditAtOnce(items, onCredited, callback);
}

void MenuView::ShowFlyReward(int id, int count, engine::Transform* start,
                             std::function<void()> onCredited, std::function<void()> callback) {
  if (topView) {
    topView->ShowFlyReward(id, count, start, std::move(onCredited), std::move(callback),
                           start == nullptr);
    return;
  }
  CreditAtOnce({{id, count}}, onCredited, callback);
}

void MenuView::OnFresh() {
  VipInfoData vip = Storage::GetVipInfoData();
  // The correction is made on the local copy; the stored flags keep their values.
  vip.hasGetNormalVipReward = TakenToday(vip.hasGetNormalVipReward, VipType::NormalVIP);
  vip.hasGetSuperVipReward = TakenToday(vip.hasGetSuperVipReward, VipType::SuperVIP);
  bool normal_due = false;
  if (!vip.normalVipOverdueTimeStr.empty()) {
    auto expiry = Utils::ParseDateText(vip.normalVipOverdueTimeStr);
    // Due means at least one second of the tier left and today's reward not taken. A text that
    // does not parse counts as not due. With 3600 seconds left but the reward taken, normal_due is
    // false and the advert count below decides.
    normal_due = expiry && Utils::GetLeftSecond(*expiry, Utils::GetNowTime()) >= 1 &&
                 !vip.hasGetNormalVipReward;
  }
  const bool normal_earned = !normal_due && vip.vipWatchADs >= Global::NormalVipNeedADs;
  if (imgVipRedPot)
    imgVipRedPot->SetActive(!vip.hasGetSuperVipReward || normal_due || normal_earned);
  if (imgSpinRedPot) imgSpinRedPot->SetActive(Storage::TableFree());
}

void MenuView::OnClickedTest() {
  if (Global::VM) Global::VM->CloseView("MapView");
  StartFirstContestDressUp();
}

}  // namespace hemline::game
