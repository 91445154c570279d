// The judging game: a series of ten votes that survives leaving and restarting, the fifth vote's
// cash, and the end dialog's diamonds.

#include "game/contest/judge_view.h"

#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace hemline::game::testing {
namespace {

using engine::GameObject;

// These tests stand in for the player: they preset Storage, call the view's handlers directly and
// let RunFor play the animations. The saved series is read when the view opens, so Storage may be
// set before or after Build, as long as it is set before Open.
class JudgeTest : public ContestTest {
 protected:
  // The screen's tree as its template lays it out, without the looks.
  void Build() {
    GameObject& root = GameObject::CreateRect("JudgeView");
    view = &root.AddComponent<JudgeView>();
    auto child = [](GameObject& parent, const char* name) -> GameObject& {
      return GameObject::CreateRect(name, &parent);
    };
    GameObject& content = child(root, "content_box");
    view->content_box = &content;
    GameObject& bars = child(content, "progressBars");
    view->progressBars = &bars;
    // Nodes are named "1" to "10", so the name is the vote's number and not a zero-based index;
    // Node relies on this.
    for (int a = 1; a <= 10; ++a) {
      GameObject& node = child(bars, std::to_string(a).c_str());
      for (const char* part : {"on", "bg", "passed"}) child(node, part);
      child(node, "num").AddComponent<engine::Text>();
    }
    GameObject& models = child(content, "roleParent");
    view->roleParent = &models;
    view->RolePos = &child(models, "RolePos");
    view->btnLike = child(content, "btnLike").AddComponent<engine::Button>();
    view->btnDontLike = child(content, "btnDontLike").AddComponent<engine::Button>();
    // The loop goes over the addresses of the view's handles, so each one gets an object of its
    // own. The objects all share one name and can't be told apart by a lookup.
    for (auto* effect : {&view->EffClickLike, &view->EffClickDontLike, &view->EffLike,
                         &view->EffDontLike, &view->EffQiehuan, &view->Eff_zhuanchang})
      *effect = &child(content, "effect");
    GameObject& voters = child(content, "statisticsBox");
    view->statisticsBox = &voters;
    GameObject& count = child(voters, "num");
    count.AddComponent<engine::Text>();
    view->statisticsNum = count.AddComponent<NumberScroller>();
    view->Dialog1 = &child(root, "Dialog1");
    view->btnStart = child(*view->Dialog1, "btnStart").AddComponent<engine::Button>();
    view->Dialog2 = &child(root, "Dialog2");
    view->btnHome = child(*view->Dialog2, "btnHome").AddComponent<engine::Button>();
    view->btnCancle = child(*view->Dialog2, "btnCancle").AddComponent<engine::Button>();
    view->textBtn = child(*view->Dialog2, "textBtn").AddComponent<engine::Text>();
    view->GuideBox = &child(root, "GuideBox");
    // Init comes last, when the tree is complete and the handles above are filled.
    view->Init(nullptr);
  }
  // The lookup's result is dereferenced unchecked, so a must lie in 1 to 10.
  GameObject& Node(int a) { return *view->progressBars->Find(std::to_string(a)); }
  bool Shown(const engine::Handle<GameObject>& object) { return object->activeSelf(); }

  // Null until Build runs, so a test has to call Build before it touches the view.
  JudgeView* view = nullptr;
};

TEST_F(JudgeTest, ASeriesUnderWayReopensAtItsSavedProgress) {
  Storage::SetJudgeIsStart(true);
  Storage::SetJudgeCurrProgressValue(4);
  Build();
  view->Open();
  EXPECT_TRUE(Shown(view->content_box));
  EXPECT_FALSE(Shown(view->Dialog1));
  EXPECT_FALSE(Shown(view->Dialog2));
  EXPECT_TRUE(view->btnLike->gameObject().activeSelf());
  for (int a = 1; a <= 4; ++a) EXPECT_TRUE(Node(a).Find("on")->activeSelf()) << a;
  EXPECT_FALSE(Node(5).Find("on")->activeSelf());
  EXPECT_TRUE(Node(5).Find("num")->activeSelf());  // the next vote's reward
  // With four votes saved, node 5 is next and node 6 waits at 0.8 of its size. Node 10 is just as
  // far from being reached but keeps full size.
  EXPECT_FLOAT_EQ(Node(6).transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(Node(10).transform().localScale().x, 1.0f);
}

TEST_F(JudgeTest, ANewPlayerGetsTheStartCardAndTenDoneGetTheEndDialog) {
  Build();
  view->Open();
  EXPECT_TRUE(Shown(view->Dialog1));
  EXPECT_FALSE(view->btnLike->gameObject().activeSelf());
  // The same view is closed and opened again, which shows that Open picks its dialog from Storage
  // each time and not from what it showed before.
  view->Close();
  Storage::SetJudgeIsStart(true);
  Storage::SetJudgeCurrProgressValue(10);
  view->Open();
  EXPECT_TRUE(Shown(view->Dialog2));
  EXPECT_FALSE(view->btnLike->gameObject().activeSelf());
}

TEST_F(JudgeTest, VotesAreBookedOneAtATimeAndTheFifthPaysFiftyCash) {
  Build();
  view->Open();
  view->OnBtnStart();
  // The start has to play out before the first vote; the started flag is checked after that time.
  RunFor(1.3);
  EXPECT_TRUE(Storage::JudgeIsStart());
  const int cash = Storage::Cash();
  for (int vote = 1; vote <= 5; ++vote) {
    view->OnClickLike();
    view->OnClickDontLike();  // ignored while the vote plays
    // Long enough for one vote to finish. With a shorter wait the next tap would fall into the
    // running vote and be ignored.
    RunFor(1.9);
    // An assertion that stops the test, because one unbooked vote would shift the count for the
    // votes after it.
    ASSERT_EQ(Storage::JudgeCurrProgressValue(), vote);
    ASSERT_EQ(Storage::Cash(), cash + (vote == 5 ? 50 : 0)) << vote;
  }
}

TEST_F(JudgeTest, TheTenthVoteEndsTheSeriesAndThePlainButtonPaysTwoDiamonds) {
  Storage::SetJudgeIsStart(true);
  // Nine saved votes leave a single one to play, so one tap completes the series.
  Storage::SetJudgeCurrProgressValue(9);
  Build();
  view->Open();
  view->OnClickLike();
  RunFor(1.9);
  EXPECT_EQ(Storage::JudgeCurrProgressValue(), 10);
  EXPECT_TRUE(Shown(view->Dialog2));
  view->OnBtnHome();  // no advert can be shown here: both buttons come back
  EXPECT_TRUE(view->btnCancle->interactable());
  EXPECT_TRUE(view->btnHome->interactable());
  // The balance is read after the failed advert, so the two diamonds can come from the plain
  // button alone.
  const int diamonds = Storage::Diamond();
  view->OnClickCancle();
  EXPECT_EQ(Storage::Diamond(), diamonds + 2);
  EXPECT_EQ(Storage::JudgeCurrProgressValue(), 0);
  EXPECT_FALSE(Storage::JudgeIsStart());
}

}  // namespace
}  // namespace hemline::game::testing
