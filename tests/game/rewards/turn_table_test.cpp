// The lucky wheel: the pity rules as a table, and the screen spinning on its real template.

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "game/menu/menu_top_view.h"
#include "game/rewards/turn_table_view.h"
#include "game/rewards/wheel_rules.h"
#include "reward_screen_fixture.h"

namespace hemline::game::testing {
namespace {

TEST(WheelRules, PityCounterCountsUpToFiveAndResetsOnTheTopPrize) {
  struct Case {
    int before, prize, after;
  };
  const Case cases[] = {{0, 2, 1}, {4, 3, 5}, {5, 2, 5}, {4, 1, 0}, {0, 1, 0}, {5, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(NextPityCount(c.before, c.prize), c.after) << c.before << " then prize " << c.prize;
}

// Draws need the running engine's random numbers.
class WheelDraws : public engine::testing::EngineTest {};

TEST_F(WheelDraws, FullCounterForcesTheTopPrizeAndTheBoardAlwaysHoldsIt) {
  TurnTableConfig table;
  for (int id = 1; id <= 10; ++id) table.data_cache.push_back({id, ItemID::Cash, 10 * id, 10, ""});
  table.data_cache[0].weight = 0;  // never drawn by weight
  for (int draw = 0; draw < 20; ++draw) {
    const auto board = WheelBoardRows(table, 8);
    ASSERT_EQ(board.size(), 8u);
    EXPECT_EQ(board.front()->productid, 1);
    EXPECT_TRUE(std::is_sorted(board.begin(), board.end(),
                               [](auto* a, auto* b) { return a->productid < b->productid; }));
    EXPECT_EQ(PickWheelPrize(board, 5, &table)->productid, 1);
    EXPECT_NE(PickWheelPrize(board, 4, &table)->productid, 1);
  }
}

class TurnTableTest : public RewardScreenTest {
 protected:
  TurnTableView& Wheel() { return Open<TurnTableView>(); }
  int Cash() { return Storage::Cash(); }
  int Diamonds() { return Storage::Diamond(); }
};

TEST_F(TurnTableTest, FreeSpinStopsOnTheSectorItPaysOnceAndSpendsTheDaysSpin) {
  Storage::SetTableFree(true);
  Storage::SetTurnTableLuckyPercentCount(5);  // the next spin must pay the top prize
  TurnTableView& wheel = Wheel();
  ASSERT_EQ(wheel.itemCache.size(), 8u);
  EXPECT_FALSE(wheel.imgAd->activeSelf());
  Draw("wheel-open");

  Click(wheel.btnClick.Get());
  EXPECT_TRUE(wheel.startRotate);
  // The free spin shows as used at once; it is saved as spent with its prize.
  EXPECT_TRUE(wheel.imgAd->activeSelf());
  ASSERT_NE(wheel.resultItem, nullptr);
  EXPECT_EQ(wheel.resultItem->GetData()->productid, 1);
  // A second press and back are ignored while it turns.
  Click(wheel.btnClick.Get());
  Click(wheel.btnBack.Get());
  EXPECT_TRUE(wheel.gameObject().activeSelf());

  RunFor(3.1);
  // Stopped: the won sector sits under the pointer at the top.
  const float board = wheel.tableBoard->localEulerAngles().z;
  const float sector = wheel.resultItem->GetAngle().z;
  EXPECT_NEAR(std::fmod(std::fmod(board + sector, 360.0f) + 360.0f, 360.0f), 0.0f, 0.5f);
  EXPECT_TRUE(wheel.imgSelect->activeSelf());
  Draw("wheel-stopped");
  const int diamonds = Diamonds();
  RunFor(1.2);
  EXPECT_FALSE(wheel.startRotate);
  const TurnTableData* top = Global::GetData<TurnTableConfig>()->GetItemByID(1);
  EXPECT_EQ(Diamonds(), diamonds + top->productnum);
  EXPECT_EQ(Storage::TurnTableLuckyPercentCount(), 0);
  EXPECT_FALSE(Storage::TableFree());
  RunFor(5);
  EXPECT_EQ(Diamonds(), diamonds + top->productnum);
}

TEST_F(TurnTableTest, ReopenedBySomethingClosingAboveItKeepsTheSpinAndItsPrize) {
  Storage::SetTableFree(true);
  Storage::SetTurnTableLuckyPercentCount(5);
  TurnTableView& wheel = Wheel();
  Click(wheel.btnClick.Get());
  RunFor(1);
  const auto board = wheel.dataCache;
  // What the view manager does when a pop-up pushed over the wheel closes.
  wheel.SetStatu(ViewStatu::开启);
  wheel.Open(nullptr);
  EXPECT_TRUE(wheel.startRotate);
  EXPECT_EQ(wheel.dataCache, board);
  const int diamonds = Diamonds();
  RunFor(3.5);
  EXPECT_EQ(Diamonds(), diamonds + Global::GetData<TurnTableConfig>()->GetItemByID(1)->productnum);
}

TEST_F(TurnTableTest, ASpinWithNoSectorForItsPrizeKeepsTheFreeSpinAndPaysNothing) {
  Storage::SetTableFree(true);
  TurnTableView& wheel = Wheel();
  wheel.dataCache.clear();  // nothing to draw from
  const int cash = Cash();
  Click(wheel.btnClick.Get());
  EXPECT_FALSE(wheel.startRotate);
  EXPECT_TRUE(Storage::TableFree());
  RunFor(5);
  EXPECT_EQ(Cash(), cash);
}

// With the menu made, the prize flies to its top bar and is saved when it lands.
class WheelWithMenuTest : public TurnTableTest {
 protected:
  WheelWithMenuTest() { with_menu_ = true; }
};

// While the prize flies nothing of the spin is saved, so a game killed then spins again after the
// restart; when it lands, the prize, the spent free spin and the pity counter are saved together.
TEST_F(WheelWithMenuTest, APrizeInTheAirIsSavedWithTheSpentSpinAndThePityCounter) {
  Storage::SetTableFree(true);
  Storage::SetTurnTableLuckyPercentCount(5);
  vm_->OpenView("MenuView", nullptr);
  TurnTableView& wheel = Wheel();
  const int diamonds = Diamonds();
  const int top = Global::GetData<TurnTableConfig>()->GetItemByID(1)->productnum;
  Click(wheel.btnClick.Get());
  for (int frame = 0; wheel.startRotate && frame < 600; ++frame) RunFor(kFrame);
  ASSERT_FALSE(wheel.startRotate);

  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_TRUE(Storage::TableFree());
  EXPECT_EQ(Storage::TurnTableLuckyPercentCount(), 5);
  Click(wheel.btnClick.Get());  // no second spin, free or not, before the prize is saved
  EXPECT_FALSE(wheel.startRotate);

  RunFor(MenuTopView::kSlideSeconds + 0.1);
  EXPECT_EQ(Diamonds(), diamonds + top);
  EXPECT_FALSE(Storage::TableFree());
  EXPECT_EQ(Storage::TurnTableLuckyPercentCount(), 0);
  EXPECT_TRUE(wheel.imgAd->activeSelf());
  RunFor(6);
  EXPECT_EQ(Diamonds(), diamonds + top);
}

}  // namespace
}  // namespace hemline::game::testing
