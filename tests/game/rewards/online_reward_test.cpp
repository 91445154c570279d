// Outfit sets: the grant rules on a small set, and the screen on its real template with the
// built sets, clocks moved by hand.

#include <gtest/gtest.h>

#include "game/rewards/online_reward_rules.h"
#include "game/rewards/online_reward_view.h"
#include "reward_screen_fixture.h"

namespace hemline::game::testing {
namespace {

using namespace std::chrono_literals;

TEST(OnlineRewardRules, TheNextTwoItemsAreHighlightedAndTheLastOneAlone) {
  struct Case {
    int count, unlocked;
    std::vector<bool> next;
  };
  const Case cases[] = {{5, 0, {1, 1, 0, 0, 0}},
                        {5, 4, {0, 0, 0, 0, 1}},
                        {4, 3, {0, 0, 0, 1}},
                        {4, 4, {0, 0, 0, 0}},
                        {4, 2, {0, 0, 1, 1}}};
  for (const Case& c : cases)
    EXPECT_EQ(NextItemsToWin(c.count, c.unlocked), c.next) << c.count << "/" << c.unlocked;
}

class OnlineRewardTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    Storage::SetDressUpStep(2);  // past the tutorial, so set items start locked
    Storage::ResetOnlineRewardItem();
  }
  const OnlineRewardData& Set(int index) {
    return Global::GetData<OnlineRewardConfig>()->data_cache.at(index);
  }
  OnlineRewardItem& Card(OnlineRewardView& view, int index) {
    return *view.itemPool.Active().at(index)->GetComponent<OnlineRewardItem>();
  }
  static int Unlocked(const OnlineRewardData& set) { return UnlockedCount(set.ListContainID); }
};

TEST_F(OnlineRewardTest, TheFirstSetIsWonTwoItemsPerFreeGrantAndThenOpensTheNext) {
  OnlineRewardView& view = Open<OnlineRewardView>();
  ASSERT_EQ(view.itemPool.Active().size(),
            Global::GetData<OnlineRewardConfig>()->data_cache.size());
  OnlineRewardItem& first = Card(view, 0);
  OnlineRewardItem& second = Card(view, 1);
  RunFor(0.5);
  // Counting down; the second set waits for the first.
  EXPECT_NE(first.txtTips->text().find("05:00"), std::string::npos) << first.txtTips->text();
  EXPECT_TRUE(first.imgAD->activeSelf());
  EXPECT_FALSE(second._data->state.IsUnlock);
  EXPECT_TRUE(first._listItems[0]->waitSelectionEff->activeSelf());
  EXPECT_TRUE(first._listItems[1]->waitSelectionEff->activeSelf());
  EXPECT_FALSE(first._listItems[2]->waitSelectionEff->activeSelf());
  Draw("online-cards");

  MoveClock(std::chrono::seconds(Set(0).EachCountDownTime));
  RunFor(1.1);
  EXPECT_FALSE(first.imgAD->activeSelf());  // the blue take button
  Click(first.btnAD.Get());
  EXPECT_EQ(Unlocked(Set(0)), 2);
  EXPECT_TRUE(view.theBoxAni->gameObject().activeSelf());
  EXPECT_EQ(view.rewardDataID, Set(0).ID);
  // The clock starts again: the next grant waits its full time.
  EXPECT_TRUE(first.imgAD->activeSelf());
  RunFor(1.2);
  EXPECT_TRUE(view.btnTry->gameObject().activeSelf());
  Draw("online-box");
  Click(view.btnBg.Get());
  EXPECT_FALSE(view.theBoxAni->gameObject().activeSelf());

  MoveClock(std::chrono::seconds(Set(0).EachCountDownTime));
  RunFor(1.1);
  Click(first.btnAD.Get());
  EXPECT_EQ(Unlocked(Set(0)), 4);
  // Complete: the card offers to wear the set, and the second set's clock has started.
  EXPECT_EQ(first.currUnlockCount, 4);
  EXPECT_TRUE(second._data->state.IsUnlock);
  EXPECT_EQ(second._data->state.UnlockTime, Utils::GetCurDateTimep());
}

TEST_F(OnlineRewardTest, ASetOpenedWithoutItsClockGivesItsFirstGrantFree) {
  // The first set finished by grants that leave the clock alone: the second is open, never timed.
  for (int id : Set(0).ListContainID) Storage::SetItemUnlockForever(id, true);
  OnlineRewardView& view = Open<OnlineRewardView>();
  OnlineRewardItem& second = Card(view, 1);
  ASSERT_TRUE(second._data->state.IsUnlock);
  ASSERT_EQ(second._data->state.UnlockTime, -1);
  Click(second.btnAD.Get());  // no advert is shown here, so only a free grant can pay
  EXPECT_EQ(Unlocked(Set(1)), 2);
  EXPECT_EQ(Storage::GetOnlineReward(Set(1).ID).UnlockTime, Utils::GetCurDateTimep());
}

TEST_F(OnlineRewardTest, TheTryOnPanelIgnoresDressUntilItsShowHasPlayed) {
  OnlineRewardView& view = Open<OnlineRewardView>();
  MoveClock(std::chrono::seconds(Set(0).EachCountDownTime));
  RunFor(1.1);
  Click(Card(view, 0).btnAD.Get());
  RunFor(1.2);
  Click(view.btnTry.Get());
  RunFor(0.6);
  GetTheSet& panel = *view.getTheSet;
  ASSERT_TRUE(view.GetTheSetView->activeSelf());
  EXPECT_FALSE(view.View1->activeSelf());
  ASSERT_EQ(panel._listItems.size(), Set(0).ListContainID.size());
  EXPECT_TRUE(panel._listItems[0].isunlock);
  EXPECT_FALSE(panel._listItems[3].isunlock);
  EXPECT_TRUE(panel.iconAd->activeSelf());
  EXPECT_FALSE(panel.IsAnimDone);
  Click(panel.btnDress.Get());  // too early: nothing
  EXPECT_TRUE(view.GetTheSetView->activeSelf());
  RunFor(4);
  EXPECT_TRUE(panel.IsAnimDone);
  Draw("online-try-on");
  Click(panel.btnLater.Get());
  EXPECT_FALSE(view.GetTheSetView->activeSelf());
  EXPECT_TRUE(view.View1->activeSelf());
}

}  // namespace
}  // namespace hemline::game::testing
