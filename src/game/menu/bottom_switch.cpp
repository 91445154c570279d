#include "game/menu/bottom_switch.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/toggle.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/ui_sound.h"
#include "game/bridges/sdk_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/menu/guide_view.h"
#include "game/menu/menu_view.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

constexpr const char* kSocialGuide = "SocialDataView";
constexpr int kSocialGuideStep = 2;
// The host's first children are its fixed screens; clones of the feed come after them.
constexpr std::size_t kFirstClonedChild = 4;
constexpr const char* kProfileCloneName = "UserDataView(Clone)";
constexpr const char* kPostOptionsCloneName = "SetUserDataView(Clone)";

void ShowChild(engine::Toggle* toggle, const char* name, bool shown) {
  if (!toggle) return;
  if (engine::GameObject* child = toggle->gameObject().Find(name)) child->SetActive(shown);
}

// Profiles and the options of a post stand over the feed; a tab that leaves the feed for another
// screen closes them too, or one would stay in front of the new screen, under its menu (and the
// options, closed later over no screen at all, would leave an empty screen).
void CloseProfilesAndPostOptions() {
  engine::GameObject* host = screen_links::SocialHost();
  if (!host) return;
  std::vector<engine::GameObject*> leaving;
  for (std::size_t i = kFirstClonedChild; i < host->childCount(); ++i) {
    engine::GameObject& child = host->GetChild(i);
    const bool over_feed =
        child.name() == kProfileCloneName || child.name() == kPostOptionsCloneName;
    if (over_feed && !child.isDestroying()) leaving.push_back(&child);
  }
  for (engine::GameObject* screen : leaving) engine::Destroy(*screen);
}

void RefreshMenuFor(ViewBase* view) {
  if (MenuView* menu = MenuView::Instance()) menu->OnFreshMenuUI(view);
}

}  // namespace

std::array<std::pair<int, engine::Toggle*>, 5> BottomSwitch::MarkedTabs() const {
  return {{{kShopTab, tgShop.Get()},
           {kLevelTab, tgLevel.Get()},
           {kMapTab, tgMap.Get()},
           {kJudgeTab, tgJudge.Get()},
           {kNewTab, tgNew.Get()}}};
}

void BottomSwitch::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }

void BottomSwitch::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }

void BottomSwitch::FreshView() {}

void BottomSwitch::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  // Through the notifying path: a map tab that was off opens the map.
  opening_ = true;
  if (tgMap) tgMap->SetIsOn(true);
  opening_ = false;
}

void BottomSwitch::RegisterToggle() {
  ViewBase::RegisterToggle();
  CleanToggleListener();
  for (auto [index, toggle] : MarkedTabs()) {
    if (!toggle) continue;
    const int tab = index;
    toggle->onValueChanged.Add(id(), [this, tab](bool on) { OnClickSwitchBtn(tab, on); });
  }
  // The task entry opens the task screen on every change, on or off.
  if (tgTask) {
    tgTask->onValueChanged.Add(id(), [](bool) {
      if (Global::VM) Global::VM->OpenView("TaskView", nullptr);
    });
  }
}

void BottomSwitch::SetSwitchStute(BarShowStute stute) {
  gameObject().SetActive(stute == BarShowStute::Show);
}

void BottomSwitch::NoticeOnlyToggleShow(int index) {
  for (auto [tab, toggle] : MarkedTabs()) {
    if (toggle && tab == index) toggle->SetIsOnWithoutNotify(true);
  }
  for (auto [tab, toggle] : MarkedTabs()) {
    ShowChild(toggle, "sele", tab == index);
    ShowChild(toggle, "Text", tab != index);
  }
}

void BottomSwitch::ShowMarks(int clicked) {
  for (auto [tab, toggle] : MarkedTabs()) {
    const bool selected = toggle && toggle->isOn() && tab == clicked;
    ShowChild(toggle, "sele", selected);
    ShowChild(toggle, "Text", !selected);
  }
}

void BottomSwitch::OnClickSwitchBtn(int index, bool isOn) {
  if (!isOn) {
    ShowMarks(index);
    return;
  }
  UiSound::Play(UiSound::kClick);
  ViewManager* vm = Global::VM;
  switch (index) {
    case kShopTab:
      screen_links::OpenStore(ItemID::Cash);
      break;
    case kLevelTab:
      if (vm) {
        vm->OpenView("LevelView", nullptr);
        RefreshMenuFor(vm->FindView("LevelView"));
      }
      break;
    case kMapTab:
      GameDataTool::ResetSelectStage();
      if (vm) {
        vm->OpenView("MapView", nullptr);
        RefreshMenuFor(vm->FindView("MapView"));
      }
      break;
    case kJudgeTab:
      if (vm) vm->OpenView("JudgeView", nullptr);
      break;
    case kNewTab:
      OnSocialTab();
      return;
    default:
      return;
  }
  ViewBase* feed = screen_links::LiveFeed();
  const bool feed_shown = feed && feed->gameObject().activeSelf();
  if (feed_shown) feed->gameObject().SetActive(false);
  // A profile hides the feed it was opened from, so a tab the player presses closes them whether
  // or not the feed shows: one that a later screen left under the menu would otherwise stay in
  // front of every tab.
  if (feed_shown || !opening_) CloseProfilesAndPostOptions();
  ShowMarks(index);
}

void BottomSwitch::RunSocialTutorial() {
  if (Storage::SociStep() == 1) {
    if (tgNew) Global::AddGuideInfo(kSocialGuide, kSocialGuideStep, tgNew->transform());
    if (Global::SDK) Global::SDK->Guide(kSocialGuide, kSocialGuideStep);
    auto data = std::make_shared<GuideViewData>();
    data->GuideName = kSocialGuide;
    data->index = kSocialGuideStep;
    if (Global::VM) Global::VM->OpenView<GuideView>(data);
    screen_links::SetSocialHint2(true);
    Storage::SetSociStep(2);
  } else if (Storage::SociStep() == 2) {
    if (Global::VM) Global::VM->CloseView<GuideView>();
  }
}

void BottomSwitch::OnSocialTab() {
  if (ViewManager* vm = Global::VM) {
    for (const char* name : {"LevelView", "StoreView", "JudgeView", "TaskView"})
      vm->CloseView(std::string(name));
    // A pop-up of the map left under the store (the online rewards, the wheel) would stand in
    // front of the feed, and its buttons would lead on with the menu the post screens close.
    vm->ClosePopUps();
  }
  RunSocialTutorial();
  if (engine::GameObject* host = screen_links::SocialHost()) {
    for (std::size_t i = kFirstClonedChild; i < host->childCount(); ++i) {
      engine::GameObject& child = host->GetChild(i);
      if (child.name() != "SocialDataView(Clone)") continue;
      if (!child.activeInHierarchy()) {
        ViewBase* feed = screen_links::LiveFeed();
        RefreshMenuFor(feed);
        if (feed) feed->gameObject().SetActive(true);
      } else {
        screen_links::OpenNewPost(m_SocialDataView.Get());
      }
      return;
    }
  }
  if (ViewBase* feed = screen_links::CloneFeed()) {
    m_SocialDataView = *feed;
    feed->Open();
    RefreshMenuFor(feed);
  }
  ShowMarks(kNewTab);
}

}  // namespace hemline::game
