// How the menu dresses itself for the active screen, and its red dots.

#include "game/menu/menu_view.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/data/data_fixture.h"
#include "game/menu/bottom_switch.h"
#include "game/menu/menu_top_view.h"

namespace hemline::game::testing {
namespace {

TEST(MenuModes, EachScreenGetsItsTopBarModeAndTab) {
  struct Case {
    const char* screen;
    CurrencyMode mode;
    int tab;
  };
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
  Storage::AddNormalVipADs(19);
  menu_->OnFresh();
  EXPECT_FALSE(VipDot());
  EXPECT_FALSE(menu_->imgSpinRedPot->activeSelf());
  Storage::AddNormalVipADs(1);
  menu_->OnFresh();
  EXPECT_TRUE(VipDot());
}

TEST_F(MenuDotsTest, YesterdaysTakenRewardCountsAsNotTakenTodayWithoutBeingSaved) {
  SetNow(2026, 5, 11);
  Storage::SetTableFree(true);
  menu_->OnFresh();
  EXPECT_TRUE(VipDot());
  EXPECT_TRUE(menu_->imgSpinRedPot->activeSelf());
  EXPECT_TRUE(Storage::GetVipInfoData().hasGetSuperVipReward);
}

}  // namespace
}  // namespace hemline::game::testing
