// How the menu dresses itself for the active screen, and its red dots.

#include "game/menu/menu_view.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "game/data/custom_theme_data.h"
#include "game/data/data_fixture.h"
#include "game/menu/bottom_switch.h"
#include "game/menu/home_view.h"
#include "game/menu/menu_top_view.h"
#include "game/social/social_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game::testing {
namespace {

// Checks the menu's parts one at a time: the lookup from screen name to top bar mode and tab, the
// red dots, the marks on the bottom tabs, and the start button. The fixtures build small object
// trees by hand and wire the components' public fields, then read results back from the objects,
// Storage or Global::CTD. Their SetUp runs DataTest's first, because the steps after it work on
// the game's data.
TEST(MenuModes, EachScreenGetsItsTopBarModeAndTab) {
  struct Case {
    const char* screen;
    CurrencyMode mode;
    // -1 means that the screen belongs to no tab.
    int tab;
  };
  // The feed is listed with and without the "(Clone)" suffix because both spellings must give the
  // same mode and tab.
  const Case cases[] = {
      {"VipStoreView", CurrencyMode::None, -1},
      {"FightResultView", CurrencyMode::None, -1},
      {"SocialDataView(Clone)", CurrencyMode::None, BottomSwitch::kNewTab},
      {"SocialDataView", CurrencyMode::None, BottomSwitch::kNewTab},
      {"DressUpView", CurrencyMode::Mode_2, -1},
      {"StoreView", CurrencyMode::Mode_2, BottomSwitch::kShopTab},
      {"SetImageView", CurrencyMode::Mode_2, -1},
      {"MapView", CurrencyMode::Mode_1, BottomSwitch::kMapTab},
      {"LevelView", CurrencyMode::Mode_1, BottomSwitch::kLevelTab},
      {"JudgeView", CurrencyMode::Mode_1, BottomSwitch::kJudgeTab},
      {"TaskView", CurrencyMode::Mode_1, BottomSwitch::kTaskTab},
      {"PhotoView", CurrencyMode::Mode_1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TopModeFor(c.screen), c.mode) << c.screen;
    EXPECT_EQ(TabFor(c.screen), c.tab) << c.screen;
  }
}

class MenuDotsTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // A fixed day comes before the login date is recorded, so the reward below counts as taken on
    // 10 May.
    SetNow(2026, 5, 10);
    root_ = &engine::GameObject::CreateRect("MenuView");
    menu_ = &root_->AddComponent<MenuView>();
    menu_->imgVipRedPot = engine::GameObject::CreateRect("vip", root_);
    menu_->imgSpinRedPot = engine::GameObject::CreateRect("spin", root_);
    // Today's super-tier reward taken, the wheel spun: no other reason for a dot.
    Storage::SetVipRewardStute(VipType::SuperVIP, true);
    Storage::RecordVipLoginDate(VipType::SuperVIP);
    Storage::SetTableFree(false);
  }
  bool VipDot() const { return menu_->imgVipRedPot->activeSelf(); }

  engine::GameObject* root_ = nullptr;
  MenuView* menu_ = nullptr;
};

TEST_F(MenuDotsTest, TwentyWatchedAdvertsLightTheVipDot) {
  // 19 adverts leave the dot dark and one more makes 20, which pins the threshold from both sides.
  // The dots are read only after OnFresh, which brings them up to date with Storage.
  Storage::AddNormalVipADs(19);
  menu_->OnFresh();
  EXPECT_FALSE(VipDot());
  EXPECT_FALSE(menu_->imgSpinRedPot->activeSelf());
  Storage::AddNormalVipADs(1);
  menu_->OnFresh();
  EXPECT_TRUE(VipDot());
}

TEST_F(MenuDotsTest, YesterdaysTakenRewardCountsAsNotTakenTodayWithoutBeingSaved) {
  // The reward was marked as taken on 10 May, so moving the clock one day on is enough to make it
  // stale.
  SetNow(2026, 5, 11);
  Storage::SetTableFree(true);
  menu_->OnFresh();
  EXPECT_TRUE(VipDot());
  EXPECT_TRUE(menu_->imgSpinRedPot->activeSelf());
  // The saved flag still says taken: the new day changes what the dot shows, not what Storage
  // holds.
  EXPECT_TRUE(Storage::GetVipInfoData().hasGetSuperVipReward);
}

}  // namespace
}  // namespace hemline::game::testing

namespace hemline::game::testing {
namespace {

class BottomMarksTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    auto& root = engine::GameObject::CreateRect("BottomSwitch");
    bar_ = &root.AddComponent<BottomSwitch>();
    // This order fixes the letter positions in Marks(): shop, level, map, judge, new. The task
    // index has no toggle here.
    for (auto* field :
         {&bar_->tgShop, &bar_->tgLevel, &bar_->tgMap, &bar_->tgJudge, &bar_->tgNew}) {
      auto& tab = engine::GameObject::CreateRect("tab", &root);
      // Starts hidden, so an 'S' in Marks() can only come from the bar marking the tab.
      engine::GameObject::CreateRect("sele", &tab).SetActive(false);
      engine::GameObject::CreateRect("Text", &tab);
      *field = tab.AddComponent<engine::Toggle>();
      tabs_.push_back(&tab);
    }
  }
  // Gives five letters for the "sele" children, then five for the "Text" children, with '-' for a
  // hidden one. With the map tab marked, the third "sele" shows and the third "Text" is hidden:
  // "--S--" and "TT-TT".
  std::string Marks() const {
    std::string marks;
    for (auto* tab : tabs_) marks += tab->Find("sele")->activeSelf() ? 'S' : '-';
    for (auto* tab : tabs_) marks += tab->Find("Text")->activeSelf() ? 'T' : '-';
    return marks;
  }

  BottomSwitch* bar_ = nullptr;
  std::vector<engine::GameObject*> tabs_;
};

TEST_F(BottomMarksTest, MarkingATabSelectsItAloneAndTheTaskIndexMarksNone) {
  bar_->NoticeOnlyToggleShow(BottomSwitch::kMapTab);
  EXPECT_EQ(Marks(), "--S--TT-TT");
  EXPECT_TRUE(bar_->tgMap->isOn());
  bar_->NoticeOnlyToggleShow(BottomSwitch::kNewTab);
  EXPECT_EQ(Marks(), "----STTTT-");
  // An index without a toggle must still clear the mark left on the new tab, so all five labels
  // show again.
  bar_->NoticeOnlyToggleShow(BottomSwitch::kTaskTab);
  EXPECT_EQ(Marks(), "-----TTTTT");
}

// A profile opened from the feed hides the feed; should a later screen bring the bar back over the
// profile, a pressed tab must still close it, or it stays in front of every screen the bar opens.
TEST_F(BottomMarksTest, APressedTabClosesAProfileStandingOverTheHiddenFeed) {
  auto& host_object = engine::GameObject::CreateRect("ViewContr");
  auto& host = host_object.AddComponent<ViewContr>();
  ViewContr::Instance = host;
  // Fills the host's first kFixedChildren places, so that the feed and the profile come after
  // them.
  for (int i = 0; i < ViewContr::kFixedChildren; ++i)
    engine::GameObject::CreateRect("fixed", &host_object);
  auto& feed = engine::GameObject::CreateRect("SocialDataView(Clone)", &host_object);
  host.m_Social = feed.AddComponent<SocialDataView>();
  feed.SetActive(false);
  auto& profile = engine::GameObject::CreateRect("UserDataView(Clone)", &host_object);

  bar_->OnClickSwitchBtn(BottomSwitch::kJudgeTab, true);

  // Destruction is deferred, so the profile can still be asked here whether it is on its way out.
  EXPECT_TRUE(profile.isDestroying());
  EXPECT_FALSE(feed.isDestroying());
  // Instance is static and would otherwise carry this test's host into the next one.
  ViewContr::Instance = nullptr;
}

}  // namespace
}  // namespace hemline::game::testing

namespace hemline::game::testing {
namespace {

class QuickStartTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    InstallCatalogue();
    auto& root = engine::GameObject::CreateRect("HomeView");
    home_ = &root.AddComponent<HomeView>();
    // Starts open, so that a start which goes through shows as a change to 关闭.
    home_->SetStatu(ViewStatu::开启);
  }
  HomeView* home_ = nullptr;
};

TEST_F(QuickStartTest, WithoutASavedLookNothingStarts) {
  home_->OnClickedStart();
  EXPECT_EQ(home_->GetStatu(), ViewStatu::开启);
  EXPECT_FALSE(Global::CTD);
}

TEST_F(QuickStartTest, FromTheSavedLookTheFirstLevelsContestIsPrepared) {
  // Saved under the currently selected ID with its other fields empty: the existence of a saved
  // look is what lets the start go ahead.
  Storage::SaveRoleEditData(RoleEditData{Storage::CurSelectRoleEditID(), "", {}});
  home_->OnClickedStart();
  EXPECT_EQ(home_->GetStatu(), ViewStatu::关闭);
  // Asserted rather than expected, since the lines below dereference it.
  ASSERT_TRUE(Global::CTD);
  EXPECT_EQ(Global::CTD->levelData->ID, 1);
  EXPECT_EQ(Global::CTD->themeData->ID, 1);
  ASSERT_TRUE(Global::CTD->themeTaskData);
  // Either task is accepted, so the test doesn't depend on which one is picked.
  EXPECT_TRUE(Global::CTD->themeTaskData->ID == 11 || Global::CTD->themeTaskData->ID == 12);
  EXPECT_EQ(Global::CTD->shoplistCache.size(), 5u);
}

}  // namespace
}  // namespace hemline::game::testing
