/*
 * Plays each canned animation on one rect object, steps frames until its callback fires, then
 * checks the elapsed time and the transform or colour it leaves. The fixture holds the object, its
 * tool and a called_ flag that the callbacks set, so a test that plays several animations in a row
 * has to clear the flag between them. Curve sampling is tested as plain arithmetic without an
 * engine, and the last test moves a transform along such a curve.
 */
#include "game/app/widgets/anim_tool.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/widgets/bezier_tool.h"

namespace hemline::game {
namespace {

using engine::GameObject;

class AnimToolTest : public engine::testing::EngineTest {
 protected:
  AnimToolTest()
      : panel_(GameObject::CreateRect("panel")), tool_(panel_.AddComponent<AnimTool>()) {}

  float ScaleNow() const { return panel_.transform().localScale().x; }
  float XNow() const { return panel_.transform().localPosition().x; }
  // Steps frames until cb has been called, or the time is up; returns the seconds it took.
  double TimeUntil(const bool& called, double limit = 3) {
    double spent = 0;
    // The flag comes by reference so that a callback running inside Frame can end the loop. If it
    // is already true no frame runs and the result is 0, and if it never turns true the result is
    // about the limit.
    while (!called && spent < limit) {
      Frame();
      spent += engine::testing::kFrame;
    }
    return spent;
  }

  // Must stay declared before tool_: members are initialised in declaration order, and tool_ is
  // added to this object.
  GameObject& panel_;
  AnimTool& tool_;
  bool called_ = false;
};

TEST_F(AnimToolTest, CloseSnapsToFullSizeThenGrowsAndShrinksAwayInPointFourSeconds) {
  panel_.transform().SetLocalScale(glm::vec3(0.5f));
  tool_.Play_Close([this] { called_ = true; });
  // No frame has run since Play_Close, so the jump from 0.5 to 1 has to happen inside the call
  // itself.
  EXPECT_FLOAT_EQ(ScaleNow(), 1);
  float peak = 0;
  double spent = 0;
  // Steps by hand instead of using TimeUntil because the peak has to be sampled on every frame.
  // The sampled peak can fall a little short of the true one, hence the tolerance on 1.1.
  while (!called_ && spent < 2) {
    Frame();
    spent += engine::testing::kFrame;
    peak = std::max(peak, ScaleNow());
  }
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  EXPECT_NEAR(spent, 0.4, 0.03);
  EXPECT_FLOAT_EQ(ScaleNow(), 0);
}

TEST_F(AnimToolTest, PopsOpenFromNothingWithOvershoot) {
  struct Case {
    std::function<void(AnimTool&, AnimTool::Callback)> play;
    double seconds;
  };
  const Case cases[] = {{[](AnimTool& t, auto cb) { t.Play_Open(cb); }, 0.6},
                        {[](AnimTool& t, auto cb) { t.Play_Scale(cb); }, 0.6}};
  for (const Case& c : cases) {
    called_ = false;
    // Neither the start value 0 nor the end value 1, so the check right after play cannot pass on
    // a scale left over from the previous case.
    panel_.transform().SetLocalScale(glm::vec3(0.7f));
    c.play(tool_, [this] { called_ = true; });
    EXPECT_FLOAT_EQ(ScaleNow(), 0);
    EXPECT_NEAR(TimeUntil(called_), c.seconds, 0.03);
    EXPECT_FLOAT_EQ(ScaleNow(), 1);
  }
}

TEST_F(AnimToolTest, YoyoReturnsToItsStartScaleAndCallsBackAfterTheLastPlay) {
  panel_.transform().SetLocalScale(glm::vec3(1));
  // The count is in single legs, not round trips: the first play shrinks 1 to 0.8 in half a second
  // and the second grows it back, so the callback is due after one second.
  tool_.Play_Yoyo(2, [this] { called_ = true; });
  RunFor(0.5);
  EXPECT_NEAR(ScaleNow(), 0.8f, 0.01f);
  EXPECT_FALSE(called_);
  RunFor(0.5);
  EXPECT_TRUE(called_);
  EXPECT_NEAR(ScaleNow(), 1, 1e-4);
}

TEST_F(AnimToolTest, EndlessYoyoSwingNeverCallsBack) {
  tool_.Play_Yoyo_Swing(-1, [this] { called_ = true; });
  RunFor(10);
  EXPECT_FALSE(called_);
  // Tells an endless loop from a sequence that was stopped: both would leave called_ false, but
  // only the first is still playing.
  EXPECT_TRUE(tool_.seq.IsPlaying());
}

TEST_F(AnimToolTest, ShakeVisitsEachSideAndEndsWhereItBegan) {
  panel_.transform().SetLocalPosition({100, 0, 0});
  tool_.PlayShake([this] { called_ = true; });
  std::vector<float> extremes;
  float last = 100;
  float direction = 0;
  double spent = 0;
  while (!called_ && spent < 1) {
    Frame();
    spent += engine::testing::kFrame;
    const float now = XNow();
    const float step = now - last;
    // A negative product means the movement has reversed, so the previous position was a turning
    // point. Coming down to 90 with a step of -3 and then moving to 92 gives 2 * -3 = -6, and 90
    // is recorded. The first step records nothing because direction is still 0.
    if (step * direction < 0) extremes.push_back(last);
    // A frame without movement keeps the old direction; storing 0 would hide a reversal that
    // follows a pause at the turning point.
    if (step != 0) direction = step;
    last = now;
  }
  // Has to be an ASSERT, since the loop below indexes four elements. The final return to 100 is
  // not among them because no reversal follows it.
  ASSERT_EQ(extremes.size(), 4u);
  const float expected[] = {90, 110, 95, 105};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(extremes[i], expected[i], 0.5f);
  EXPECT_NEAR(spent, 0.25, 0.03);
  EXPECT_FLOAT_EQ(XNow(), 100);
}

TEST_F(AnimToolTest, SlidesStartBesideTheScreenAndArriveOnIt) {
  panel_.rectTransform()->SetSizeDelta({200, 100});
  tool_.Play_Left_To_Right([this] { called_ = true; });
  // The slide covers exactly one panel width: -640 + 200 = -440. The start position is set by the
  // call, before any frame.
  EXPECT_FLOAT_EQ(XNow(), -640);
  TimeUntil(called_);
  EXPECT_FLOAT_EQ(XNow(), -440);

  called_ = false;
  tool_.Play_Up_To_Down([this] { called_ = true; });
  EXPECT_FLOAT_EQ(panel_.transform().localPosition().y, 1920);
  EXPECT_NEAR(TimeUntil(called_), 0.5, 0.03);
  EXPECT_FLOAT_EQ(panel_.transform().localPosition().y, 0);
}

TEST_F(AnimToolTest, FadesKeepColourAndCallBackFromTheLastImage) {
  GameObject& hidden = GameObject::CreateRect("hidden", &panel_);
  auto& image = hidden.AddComponent<engine::Image>();
  image.SetColor({1, 0, 0, 0.3f});
  // The image is switched off on purpose: the fade has to reach inactive children too.
  hidden.SetActive(false);
  auto& label = GameObject::CreateRect("label", &panel_).AddComponent<engine::Text>();
  tool_.Play_FadeIn([this] { called_ = true; });
  EXPECT_FLOAT_EQ(image.GetAlpha(), 0);
  EXPECT_NEAR(TimeUntil(called_), 0.2, 0.03);
  // Only alpha may change: the red stays, while the original 0.3 is replaced by a full 1 instead
  // of being restored.
  EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(label.GetAlpha(), 1);

  called_ = false;
  // With the image gone, the text is the only graphic this test has left under the panel, and the
  // callback still has to arrive after the same 0.2 seconds.
  Destroy(hidden);
  Frame();
  tool_.Play_FadeOut([this] { called_ = true; });
  EXPECT_NEAR(TimeUntil(called_), 0.2, 0.03);
  EXPECT_FLOAT_EQ(label.GetAlpha(), 0);
}

TEST_F(AnimToolTest, StopAnimJumpsThePopToItsEndAndFreezesTheRest) {
  tool_.Play_Open([this] { called_ = true; });
  tool_.Play_Rotation();
  RunFor(0.2);
  tool_.StopAnim();
  // No frame runs after StopAnim, so the pop, a third of the way through its 0.6 seconds, is
  // completed and calls back within the call.
  EXPECT_TRUE(called_);
  EXPECT_FLOAT_EQ(ScaleNow(), 1);
  // The rotation has no end to jump to, so it is only required to hold whatever angle it had
  // reached.
  const float angle = panel_.transform().localEulerAngles().z;
  RunFor(0.5);
  EXPECT_FLOAT_EQ(panel_.transform().localEulerAngles().z, angle);
}

TEST_F(AnimToolTest, RotationTurnsOnceEveryFiveSecondsPastFullCircle) {
  tool_.Play_Rotation();
  RunFor(2.5);
  // Half of the five seconds gives half a turn. The angle is read as -180, not 180, so the sign of
  // the turn matters here.
  EXPECT_NEAR(panel_.transform().localEulerAngles().z, -180, 1);
}

TEST_F(AnimToolTest, EveryMoveEndsWhereItShouldInItsTime) {
  panel_.rectTransform()->SetSizeDelta({200, 100});
  struct Case {
    const char* name;
    std::function<void(AnimTool&, AnimTool::Callback)> play;
    double seconds;
    glm::vec3 position;
    float scale_x;
  };
  const Case cases[] = {
      {"flip", [](AnimTool& t, auto cb) { t.PlayFlip(cb); }, 0.4, {0, 0, 0}, 1},
      {"move", [](AnimTool& t, auto cb) { t.PlayMove(30, 40, 0, cb); }, 0.2, {30, 40, 0}, 1},
      {"move and flip",
       [](AnimTool& t, auto cb) { t.PlayMoveAndFlip(-5, 6, 0, cb); },
       0.4,
       {-5, 6, 0},
       1},
      {"right to left",
       [](AnimTool& t, auto cb) { t.Play_Right_To_Left(cb); },
       0.2,
       {-640, 0, 0},
       1},
      {"down to up", [](AnimTool& t, auto cb) { t.Play_Down_To_Up(cb); }, 0.5, {0, 1920, 0}, 1},
  };
  for (const Case& c : cases) {
    called_ = false;
    // Each row's end position assumes a start at the origin; without this reset a row would begin
    // where the last one ended, for example at x -640.
    panel_.transform().SetLocalPosition({0, 0, 0});
    c.play(tool_, [this] { called_ = true; });
    EXPECT_NEAR(TimeUntil(called_), c.seconds, 0.03) << c.name;
    const glm::vec3 at = panel_.transform().position();
    EXPECT_NEAR(at.x, c.position.x, 1e-3) << c.name;
    EXPECT_NEAR(at.y, c.position.y, 1e-3) << c.name;
    EXPECT_FLOAT_EQ(ScaleNow(), c.scale_x) << c.name;
  }
}

TEST_F(AnimToolTest, SwingWaitsThenWobblesThreeTimesAndComesToRest) {
  tool_.Play_Swing();
  RunFor(0.45);
  // Still exactly 0 after 0.45 seconds, which pins down the wait before the first wobble.
  EXPECT_FLOAT_EQ(panel_.transform().localEulerAngles().z, 0);
  float lowest = 0;
  for (int i = 0; i < 120; ++i) {
    Frame();
    lowest = std::min(lowest, panel_.transform().localEulerAngles().z);
  }
  EXPECT_NEAR(lowest, -15, 0.5f);
  // Being inactive shows that the sequence is over, not merely passing through angle 0 in the
  // middle of a wobble.
  EXPECT_FALSE(tool_.seq.IsActive());
  EXPECT_NEAR(panel_.transform().localEulerAngles().z, 0, 1e-3);
}

TEST(BezierToolTest, SamplesTheCurveAfterItsStartEndingOnTheEnd) {
  const auto path = BezierTool::Bezier2Path({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
  // Samples are taken at t = 0.2, 0.4 and so on up to 1, leaving out the start. At t = 0.2, x = 2
  // * 0.8 * 0.2 * 1 + 0.04 * 2 = 0.4 and y = 2 * 0.8 * 0.2 * 1 = 0.32.
  const glm::vec3 expected[] = {
      {0.4f, 0.32f, 0}, {0.8f, 0.48f, 0}, {1.2f, 0.48f, 0}, {1.6f, 0.32f, 0}, {2, 0, 0}};
  ASSERT_EQ(path.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(path[i].x, expected[i].x, 1e-5);
    EXPECT_NEAR(path[i].y, expected[i].y, 1e-5);
  }
  EXPECT_EQ(BezierTool::Bezier2({1, 2, 3}, {9, 9, 9}, {4, 5, 6}, 0), glm::vec3(1, 2, 3));
}

class BezierMoveTest : public engine::testing::EngineTest {};

TEST_F(BezierMoveTest, MovesFromTheStartAlongTheCurveToTheEnd) {
  auto point = [](const char* name, glm::vec3 at) -> engine::Transform& {
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    return object.transform();
  };
  engine::Transform& start = point("start", {0, 0, 0});
  engine::Transform& control = point("control", {1, 1, 0});
  engine::Transform& end = point("end", {2, 0, 0});
  // Placed off the curve so that the position check right after DoAnim proves the mover was put on
  // the start point at once.
  engine::Transform& mover = point("mover", {5, 5, 5});
  bool started = false;
  bool arrived = false;
  BezierTool::DoAnim(
      mover, start, control, end, 1, [&] { started = true; }, [&] { arrived = true; });
  EXPECT_EQ(mover.position(), glm::vec3(0));
  RunFor(0.5);
  EXPECT_TRUE(started);
  EXPECT_GT(mover.position().y, 0.1f);  // bent upwards, not straight along x
  // On this curve x equals 2t, so an even pace would have reached 1 at half time; a smaller x
  // shows the easing in.
  EXPECT_LT(mover.position().x, 1.0f);  // slow at first
  RunFor(0.55);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(mover.position().x, 2, 1e-4);
}

}  // namespace
}  // namespace hemline::game
