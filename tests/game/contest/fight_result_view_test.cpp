// The result pop-up: who won, the cash counted up, the multiplier wheel and the three ways to take
// a reward, each paying once.

#include "game/contest/fight_result_view.h"

#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace hemline::game::testing {
namespace {

using engine::GameObject;

// Drives the result pop-up through its public fields and click handlers on a hand-built object
// tree, moving time on with RunFor instead of waiting. The fixture wires the tree and calls Init,
// then OpenWith starts a result with two scores and counts how often the closing callback runs.
// Most cases mark the tutorial as over first, because otherwise the pop-up shows the first-prize
// box in place of the normal rewards. Payments are measured as the change in stored cash or
// diamonds around a press.
GameObject& Child(GameObject& parent, const char* name) {
  return GameObject::CreateRect(name, &parent);
}
engine::Text& Label(GameObject& parent, const char* name) {
  return Child(parent, name).AddComponent<engine::Text>();
}

// The pop-up's tree as its template lays it out, without the looks.
class ResultTest : public ContestTest {
 protected:
  ResultTest() {
    GameObject& root = GameObject::CreateRect("FightResultView");
    view = &root.AddComponent<FightResultView>();
    GameObject& wheel = Child(root, "wheel");
    // Seven slots match the wheel's range of 0 to 6. The marker child is later looked up by the
    // name "sele", so the names here are part of the setup.
    for (int i = 0; i < 7; ++i) {
      GameObject& slot = Child(wheel, "slot");
      Label(slot, "Text");
      Child(slot, "sele");
    }
    view->fanbeiList = wheel.AddComponent<MultipleWheel>();
    view->jsBox = &Child(root, "jsBox");
    GameObject& close = Child(root, "btnClose");
    view->btnClose = close.AddComponent<engine::Button>();
    GameObject& twice = Child(root, "btnDouble");
    view->btnDouble = twice.AddComponent<engine::Button>();
    // No field of the view is given this label, so the view has to reach it through the button's
    // children; the test keeps its own pointer to read the amount.
    cashOnButton = &Label(twice, "CashNum");
    Label(twice, "GetBeilv");
    GameObject& title = Child(root, "title");
    view->WinAndLoseTitle = &title;
    win = &Child(title, "win");
    lose = &Child(title, "lose");
    GameObject& count = Child(root, "cash");
    count.AddComponent<engine::Text>();
    view->cashNumText = count.AddComponent<NumberScroller>();
    view->FirstRewardsBox = &Child(root, "FirstRewardsBox");
    view->NormalRewardsBox = &Child(root, "NormalRewardsBox");
    view->btnGet = Child(root, "btnGet").AddComponent<engine::Button>();
    view->name1 = &Label(root, "name1");
    view->name2 = &Label(root, "name2");
    view->score1 = &Label(root, "score1");
    view->score2 = &Label(root, "score2");
    // Init runs last, when the fields above are already filled.
    view->Init(nullptr);
  }

  void OpenWith(int mine, int hers) {
    auto data = std::make_shared<FightResultViewData>();
    data->myScore = mine;
    data->herScore = hers;
    // Counting the calls, rather than setting a flag, lets a test notice a pop-up that closes
    // twice.
    data->callback = [this] { ++closed; };
    view->Open(data);
  }

  FightResultView* view = nullptr;
  engine::Text* cashOnButton = nullptr;
  GameObject* win = nullptr;
  GameObject* lose = nullptr;
  int closed = 0;
};

TEST_F(ResultTest, TheWheelSwingsBackAndForthOverItsSevenSlots) {
  MultipleWheel& wheel = *view->fanbeiList;
  view->rawardCashNum = 100;
  // The end slots are not repeated when the direction turns: 5, 6, 5 and 1, 0, 1. Each wait
  // belongs to the slot just reached, whichever way the wheel moves: slot 2 or 3 gives 0.064, slot
  // 1 or 4 gives 0.096, and slot 0, 5 or 6 gives 0.128.
  const int expected_slots[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 1, 2};
  const float expected_waits[] = {0.096f, 0.064f, 0.064f, 0.096f, 0.128f, 0.128f, 0.128f,
                                  0.096f, 0.064f, 0.064f, 0.096f, 0.128f, 0.096f, 0.064f};
  // Step moves before it marks, so starting at 0 makes slot 1 the first one reached.
  wheel.currSelectIndex = 0;
  wheel.direction = 1;
  for (std::size_t step = 0; step < std::size(expected_slots); ++step) {
    const float wait = wheel.Step();
    EXPECT_EQ(wheel.currSelectIndex, expected_slots[step]) << step;
    EXPECT_NEAR(wait, expected_waits[step], 1e-6) << step;
    EXPECT_EQ(view->theBeiLv, wheel.multiplyingPowerList[expected_slots[step]]);
  }
}

TEST_F(ResultTest, StartingTheWheelHoldsThreeWhileSlotZeroIsMarked) {
  view->gameObject().SetActive(true);
  view->fanbeiList->StartPlay();
  EXPECT_EQ(view->theBeiLv, 3);
  EXPECT_TRUE(view->fanbeiList->gameObject().GetChild(0).Find("sele")->activeSelf());
  EXPECT_FALSE(view->fanbeiList->gameObject().GetChild(1).Find("sele")->activeSelf());
  // Slot 1 is held for 0.096 seconds and slot 2 for a further 0.064, so at 0.11 the mark is on
  // slot 2 and has not yet gone on to slot 3.
  RunFor(0.11);
  EXPECT_TRUE(view->fanbeiList->gameObject().GetChild(2).Find("sele")->activeSelf());
}

TEST_F(ResultTest, AWinCountsUpAHundredThenTheWheelAndLaterTheCloseButton) {
  Storage::SetIsGuideOver(true);
  OpenWith(80, 70);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_FALSE(lose->activeSelf());
  EXPECT_EQ(view->rawardCashNum, 100);
  EXPECT_FALSE(view->jsBox->activeSelf());
  RunFor(1.1);  // the count has ended
  EXPECT_TRUE(view->jsBox->activeSelf());
  EXPECT_TRUE(view->fanbeiList->IsPlaying());
  EXPECT_FALSE(view->btnClose->gameObject().activeSelf());
  // This makes 2.6 seconds since opening, and the next run makes 3.2; the close button has to
  // appear between the two.
  RunFor(1.5);
  EXPECT_FALSE(view->btnClose->gameObject().activeSelf());
  RunFor(0.6);
  EXPECT_TRUE(view->btnClose->gameObject().activeSelf());
  // The button shows the base cash times the multiplier the wheel is on, so a multiplier of 3
  // would read 300.
  EXPECT_EQ(cashOnButton->text(), std::to_string(100 * view->theBeiLv));
}

TEST_F(ResultTest, EqualScoresAreAWinAndALossPaysTwenty) {
  Storage::SetIsGuideOver(true);
  OpenWith(70, 70);
  EXPECT_TRUE(view->isWin);
  // Opening with new data replaces the earlier result and counts as another match, unlike opening
  // with null.
  OpenWith(60, 70);
  EXPECT_FALSE(view->isWin);
  EXPECT_TRUE(lose->activeSelf());
  EXPECT_EQ(view->rawardCashNum, 20);
  EXPECT_EQ(view->name1->text(), Storage::PKRivalAvatarName());  // the winner's side is hers
  EXPECT_EQ(view->score1->text(), "70");
  EXPECT_EQ(view->score2->text(), "60");
  // Both results count as matches, the tie as a win, and the best score is kept.
  EXPECT_EQ(Storage::MyMatchCount(), 2);
  EXPECT_EQ(Storage::MyWinMatchCount(), 1);
  EXPECT_EQ(Storage::MyMatchHistoryHighScore(), 70);
}

TEST_F(ResultTest, TheCloseButtonPaysTheBaseCashOnceAndClosesThePopUp) {
  Storage::SetIsGuideOver(true);
  OpenWith(90, 40);
  // Long enough for the count to end and the close button to appear. Cash is read only after this,
  // so the difference holds just what the presses pay.
  RunFor(3.5);
  const int before = Storage::Cash();
  view->OnNothanks();
  // The first press claims the reward; the second press and the other button must then do nothing,
  // or the cash would rise by more than 100.
  view->OnNothanks();
  view->OnClickedFirstGet();
  RunFor(1);
  EXPECT_EQ(Storage::Cash(), before + 100);
  EXPECT_EQ(closed, 1);
}

TEST_F(ResultTest, OpenedAgainWithoutDataItKeepsTheResultAndPaysOnce) {
  Storage::SetIsGuideOver(true);
  OpenWith(90, 40);
  RunFor(3.5);
  const int before = Storage::Cash();
  view->OnNothanks();
  // A message box above the pop-up closes while the cash flies: the pop-up is opened again.
  view->Open(nullptr);
  view->OnNothanks();
  RunFor(1);
  EXPECT_EQ(Storage::Cash(), before + 100);
  EXPECT_EQ(Storage::MyMatchCount(), 1);
  EXPECT_EQ(Storage::LevelResultTimes(), 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ResultTest, AFailedAdvertPaysNothingAndLeavesTheBaseCashToTake) {
  Storage::SetIsGuideOver(true);
  OpenWith(90, 40);
  RunFor(3.5);
  const int before = Storage::Cash();
  view->OnClickedDouble();  // no advert can be shown here: it fails
  RunFor(1);
  // The wheel stays stopped after the failure, so the press ends the spin even though no reward
  // follows.
  EXPECT_FALSE(view->fanbeiList->IsPlaying());
  EXPECT_EQ(Storage::Cash(), before);
  // The press is released again after the failure, which is what lets the close button below still
  // pay the base 100.
  EXPECT_FALSE(view->isClickBtn);
  view->OnNothanks();
  RunFor(1);
  EXPECT_EQ(Storage::Cash(), before + 100);
}

TEST_F(ResultTest, TheFirstPrizeEndsTheTutorialAtOnceAndPaysCashThenDiamonds) {
  // The tutorial is not marked as over here, which is what selects the first-prize box.
  OpenWith(50, 40);
  EXPECT_TRUE(view->FirstRewardsBox->activeSelf());
  EXPECT_FALSE(view->NormalRewardsBox->activeSelf());
  const int cash = Storage::Cash();
  const int diamonds = Storage::Diamond();
  view->OnClickedFirstGet();
  // No time has run since the press, so the tutorial flag and the 2000 cash must be stored within
  // the call itself. The diamonds may come a little later and are checked after 0.2 seconds.
  EXPECT_TRUE(Storage::IsGuideOver());
  EXPECT_EQ(Storage::Cash(), cash + 2000);
  RunFor(0.2);
  EXPECT_EQ(Storage::Diamond(), diamonds + 20);
  RunFor(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Storage::Cash(), cash + 2000);  // the contest's own cash is not paid as well
}

}  // namespace
}  // namespace hemline::game::testing
