// The top bar's reward entry: a reward is saved when its flight lands, exactly once, also when a
// second reward or the game's end cuts in.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/menu/menu_top_view.h"

namespace hemline::game {
namespace {

using engine::GameObject;

// Sends rewards through a hand-built top bar, a strip holding a cash and a diamond icon, and
// compares Storage, the callbacks and the strip's position at chosen moments. Time moves only
// through Frame and RunFor, so a flight stays in the air until a test advances it. Storage writes
// to preferences in memory, and the constructor begins the shared state before the bar is created.
class RewardFlightTest : public engine::testing::EngineTest {
 protected:
  RewardFlightTest() : root_(GameObject::CreateRect("MenuTopView")) {
    Global::Begin();
    EventHub::Begin();
    Storage::Begin(prefs_);
    GameObject& strip = GameObject::CreateRect("strip", &root_);
    GameObject& cash = GameObject::CreateRect("cash", &strip);
    GameObject& diamond = GameObject::CreateRect("diamond", &strip);
    bar_ = &root_.AddComponent<MenuTopView>();
    bar_->rectTop = *strip.rectTransform();
    bar_->imgCashIcon = *cash.rectTransform();
    bar_->imgDiamondIcon = *diamond.rectTransform();
    bar_->Init(nullptr);
    root_.SetActive(true);
  }
  // Global and EventHub are static, so they are begun anew to keep this test's state out of the
  // next.
  ~RewardFlightTest() override {
    Global::Begin();
    EventHub::Begin();
  }

  float StripY() const { return bar_->rectTop->anchoredPosition().y; }

  testing::MemoryPreferences prefs_;
  GameObject& root_;
  MenuTopView* bar_ = nullptr;
};

TEST_F(RewardFlightTest, ARewardIsSavedWhenItLandsAndCallsBackAfterThePulse) {
  int called = 0;
  bar_->ShowFlyItem(static_cast<int>(ItemID::Cash), 0, [&] { ++called; });
  EXPECT_FALSE(bar_->m_IsBtnEnable);
  EXPECT_EQ(Storage::Cash(), 0);
  // Stops just after the landing, between two events: the credit is in, but the pulse still holds
  // back the callback.
  RunFor(MenuTopView::kSlideSeconds + 0.05);
  EXPECT_EQ(Storage::Cash(), 1);  // a count of 0 counts as 1
  EXPECT_EQ(called, 0);
  // Covers all the pulse loops and the delay after them, with 0.1 seconds to spare.
  RunFor(MenuTopView::kPulseSeconds * MenuTopView::kPulseLoops + MenuTopView::kCallbackDelay + 0.1);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(bar_->m_IsBtnEnable);
  EXPECT_EQ(bar_->PendingRewardCount(), 0);
  // Runs on for the longest flight, so that a second credit of the same reward would show up as 2.
  RunFor(MenuTopView::kLongestFlight);
  EXPECT_EQ(Storage::Cash(), 1);
}

TEST_F(RewardFlightTest, ASecondSlideDoesNotCancelTheFirstReward) {
  bar_->ShowFlyItem(static_cast<int>(ItemID::Cash), 100, nullptr);
  // Lets the first flight get under way, so the second reward cuts into a running animation.
  Frame();
  bar_->ShowFlyItem(static_cast<int>(ItemID::Diamond), 20, nullptr);
  RunFor(2);
  EXPECT_EQ(Storage::Cash(), 100);
  EXPECT_EQ(Storage::Diamond(), 20);
}

TEST_F(RewardFlightTest, OtherItemsOnlyCallBackAndTheMarkRunsWithTheCredit) {
  int called = 0;
  int marked = 0;
  bar_->ShowFlyReward(
      static_cast<int>(ItemID::Gold), 50, nullptr, [&] { ++marked; }, [&] { ++called; }, true);
  // No time has passed since the call: an item that doesn't fly here runs its mark and callback at
  // once, and the bar leaves its balance alone.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(Storage::Gold(), 0);
  EXPECT_TRUE(bar_->m_IsBtnEnable);

  // The mark adds ten times the saved diamonds, 10 * 5 = 50. Run before the credit it would add 0
  // and leave the total at 1.
  bar_->ShowFlyReward(
      static_cast<int>(ItemID::Diamond), 5, nullptr, [&] { marked += 10 * Storage::Diamond(); },
      nullptr, false);
  RunFor(2);
  EXPECT_EQ(marked, 1 + 50);  // the mark saw the diamonds already saved
}

TEST_F(RewardFlightTest, QuittingMidFlightStillSavesTheReward) {
  int marked = 0;
  bar_->ShowFlyReward(
      static_cast<int>(ItemID::Cash), 2000, nullptr, [&] { ++marked; }, nullptr, true);
  Frame();
  // Tears the engine down one frame into the flight, so the credit and its mark must come from the
  // shutdown. Only Storage and locals are read afterwards, as the bar goes with the engine.
  engine_.reset();  // the game is quit in order
  EXPECT_EQ(Storage::Cash(), 2000);
  EXPECT_EQ(marked, 1);
}

TEST_F(RewardFlightTest, OverABarlessScreenTheBarSlidesInForTheRewardAndOutAgain) {
  // Shows the bar and then hides it, so the strip rests at 960, out of view, before the reward
  // arrives.
  bar_->SetStatu(CurrencyMode::Mode_1, nullptr, false);
  bar_->SetStatu(CurrencyMode::None, nullptr, false);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(StripY(), 960);
  bar_->ShowFlyItem(static_cast<int>(ItemID::Cash), 100, nullptr);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(StripY(), 0);
  RunFor(2);
  EXPECT_FLOAT_EQ(StripY(), 960);
  EXPECT_EQ(Storage::Cash(), 100);
}

}  // namespace
}  // namespace hemline::game

namespace hemline::game {
namespace {

// The first contest's cash and diamonds count as one reward: saved together with their mark.
TEST_F(RewardFlightTest, TwoHalvesOfOnePrizeAreSavedTogether) {
  // Set only by the mark, and true only if both amounts were already saved when it ran. A mark
  // that ran between the two credits would leave it false.
  bool over = false;
  bar_->ShowFlyItems(
      {{static_cast<int>(ItemID::Cash), 2000}, {static_cast<int>(ItemID::Diamond), 20}}, nullptr,
      [&] { over = Storage::Cash() == 2000 && Storage::Diamond() == 20; }, nullptr, true);
  Frame();
  engine_.reset();
  EXPECT_TRUE(over);
  EXPECT_EQ(Storage::Diamond(), 20);
}

}  // namespace
}  // namespace hemline::game
