/*
 * Checks easing curves as plain functions, then tweens and sequences driven by the engine's
 * frames. The fixture tests start tweens on one object's transform, let RunFor pass game time and
 * read the transform back, with counters or lists filled by callbacks to show what fired and in
 * which order. Steps within a test build on each other: a later tween starts from wherever the
 * earlier one left the transform.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween_manager.h"
#include "engine/anim/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  // Relies on the enumerators being contiguous from 0 with InOutBounce last; a curve added after
  // it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << i;
    EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << i;
    // A curve that fell back to linear would still pass both end checks, so a point between them
    // is needed.
    if (ease != Ease::Linear) {
      EXPECT_NE(Evaluate(ease, 0.3f), 0.3f) << i;
    }
  }
}

TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values come from the usual formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625 and at 0.75
  // it mirrors to 1 - 0.0625; InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
  for (const Case& c :
       {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
        Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::InOutCubic, 0.25f, 0.0625f},
        Case{Ease::InOutCubic, 0.75f, 0.9375f}, Case{Ease::InSine, 1 / 3.0f, 0.1339746f},
        Case{Ease::OutExpo, 0.1f, 0.5f}, Case{Ease::InCirc, 0.6f, 0.2f},
        Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InBack, 0.5f, -0.0876975f},
        Case{Ease::OutElastic, 0.075f, 1.0f}}) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " " << c.t;
  }
  // Back overshoots past the end and comes back.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f);
}

class TweenTest : public EngineTest {
 protected:
  // Must stay declared before transform_, whose initialiser uses it.
  GameObject& panel_ = GameObject::Create("panel");
  Transform& transform_ = panel_.transform();
  float x() const { return transform_.localPosition().x; }
  float scale() const { return transform_.localScale().x; }
};

TEST_F(TweenTest, MovesWithTheDefaultEaseAndCallsBackAtTheEnd) {
  int done = 0;
  Tweens::LocalMoveX(transform_, 100, 1).OnComplete([&] { ++done; });
  RunFor(0.5);
  EXPECT_NEAR(x(), 75, 0.5);  // OutQuad halfway
  RunFor(0.5);
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(done, 1);
  // A finished tween leaves the manager by itself, with no Kill needed.
  EXPECT_EQ(engine_->tweens().count(), 0u);
}

TEST_F(TweenTest, LoopsByTable) {
  struct Case {
    int loops;
    LoopType type;
    double at;
    float expected;
  };
  // Yoyo at 1.25 is a quarter into the way back, 100 - 25 = 75. Incremental at 2.5 has two whole
  // loops behind it, 200 + 50, and stays at 300 once its three loops are over. With -1 loops it
  // never ends, so 10.5 is half way through the eleventh.
  for (const Case& c :
       {Case{2, LoopType::kRestart, 1.5, 50}, Case{2, LoopType::kRestart, 2.5, 100},
        Case{2, LoopType::kYoyo, 1.5, 50}, Case{2, LoopType::kYoyo, 1.25, 75},
        Case{2, LoopType::kYoyo, 2.5, 0}, Case{3, LoopType::kIncremental, 2.5, 250},
        Case{3, LoopType::kIncremental, 4, 300}, Case{-1, LoopType::kRestart, 10.5, 50}}) {
    transform_.SetLocalPosition({0, 0, 0});
    // Rows such as two loops read at 1.5 s leave a tween running, which would go on writing x
    // during the next row.
    Tweens::Kill(panel_);
    Tweens::LocalMoveX(transform_, 100, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    RunFor(c.at);
    EXPECT_NEAR(x(), c.expected, 0.6)
        << c.loops << " loops, type " << static_cast<int>(c.type) << " at " << c.at;
  }
}

TEST_F(TweenTest, DelayRelativeFromAndTimeScale) {
  transform_.SetLocalPosition({10, 0, 0});
  Tweens::LocalMoveX(transform_, 5, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(x(), 10);
  transform_.SetLocalPosition({20, 0, 0});  // start values are read after the delay
  RunFor(1.05);
  EXPECT_FLOAT_EQ(x(), 25);

  // From swaps the ends: the given 0 becomes the start and the current scale of 1 the goal.
  Tweens::Scale(transform_, 0, 1).From().SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(scale(), 0);  // jumps to the from value at once
  RunFor(0.5);
  EXPECT_NEAR(scale(), 0.5, 0.02);

  Time::SetScale(0);
  Tweens::LocalMoveY(transform_, 100, 1).SetIgnoreTimeScale().SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_NEAR(transform_.localPosition().y, 50, 1);
  EXPECT_NEAR(scale(), 0.5, 0.02);  // the paused one waits
}

TEST_F(TweenTest, SequencesPlayPartsInOrder) {
  // Grow past full size, then shrink away: 0.4 s in all.
  transform_.SetLocalScale(glm::vec3(0.5f));
  std::vector<std::string> calls;
  Sequence pop = Tweens::NewSequence();
  // Join starts its part together with the last appended one, so x moves from 0.2 s to 0.3 s while
  // the scale shrinks until 0.4 s. That is why the duration stays 0.4 and x is half way, at 15,
  // after 0.25 s.
  pop.AppendCallback([&] { calls.push_back("start"); })
      .Append(Tweens::Scale(transform_, 1.1f, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { calls.push_back("grown"); })
      .Append(Tweens::Scale(transform_, 0, 0.2f).SetEase(Ease::Linear))
      .Join(Tweens::LocalMoveX(transform_, 30, 0.1f).SetEase(Ease::Linear))
      .OnComplete([&] { calls.push_back("done"); });
  EXPECT_FLOAT_EQ(pop.Duration(), 0.4f);
  RunFor(0.1);
  EXPECT_NEAR(scale(), 0.8, 0.01);
  RunFor(0.1);
  EXPECT_NEAR(scale(), 1.1, 0.01);
  RunFor(0.05);
  EXPECT_NEAR(x(), 15, 0.6);
  RunFor(0.16);
  EXPECT_FLOAT_EQ(scale(), 0);
  EXPECT_FLOAT_EQ(x(), 30);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "grown", "done"}));
}

TEST_F(TweenTest, AShakeVisitsEachPoint) {
  transform_.SetLocalPosition({100, 0, 0});
  Sequence shake = Tweens::NewSequence();
  for (float to : {90.0f, 110.0f, 95.0f, 105.0f, 100.0f}) {
    shake.Append(Tweens::LocalMoveX(transform_, to, 0.05f));
  }
  std::vector<float> seen;
  // These times fall exactly where the first and second moves end. A part must therefore reach its
  // end value before the callback runs, and the next part must not have moved x yet.
  shake.InsertCallback(0.05f, [&] { seen.push_back(x()); })
      .InsertCallback(0.1f, [&] { seen.push_back(x()); })
      .OnComplete([&] { seen.push_back(x()); });
  RunFor(0.3);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 90);
  EXPECT_FLOAT_EQ(seen[1], 110);
  EXPECT_FLOAT_EQ(seen[2], 100);
}

TEST_F(TweenTest, LoopedSequencesRestartTheirParts) {
  int rounds = 0;
  Sequence yoyo = Tweens::NewSequence();
  yoyo.Append(Tweens::Scale(transform_, 0.8f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++rounds; })
      .SetLoops(3);
  RunFor(0.75);
  // The second loop has to put the scale back to 1 first; starting from the 0.8 left by the first,
  // it would not move at all.
  EXPECT_NEAR(scale(), 0.9, 0.01);  // back at the start, half way down again
  RunFor(1);
  EXPECT_EQ(rounds, 3);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
}

TEST_F(TweenTest, KillingEndsWithOrWithoutTheEnd) {
  int done = 0;
  Tween move = Tweens::LocalMoveX(transform_, 100, 1).OnComplete([&] { ++done; });
  RunFor(0.2);
  move.Kill();
  EXPECT_FALSE(move.IsActive());
  EXPECT_LT(x(), 100);
  EXPECT_EQ(done, 0);
  Tweens::LocalMoveX(transform_, 50, 1).OnComplete([&] { ++done; });
  // With true, the tween jumps to its end and calls back at once, without a frame having run.
  Tweens::Kill(panel_, true);
  EXPECT_FLOAT_EQ(x(), 50);
  EXPECT_EQ(done, 1);
  // Endless loops complete at the end of the loop they are in.
  transform_.SetLocalPosition({0, 0, 0});
  Tween spin = Tweens::LocalMoveX(transform_, 10, 1).SetLoops(-1, LoopType::kIncremental);
  RunFor(1.5);
  // At 1.5 s it is in its second loop, which ends at 2 * 10 = 20.
  spin.Complete();
  EXPECT_FLOAT_EQ(x(), 20);
  // A closing screen ends everything at once.
  Tweens::LocalMoveX(transform_, 0, 1);
  Tweens::NewSequence().AppendInterval(1).AppendCallback([&] { ++done; });
  Tweens::KillAll();
  // Long enough for both to have finished had they lived: x would be 0 and done 2.
  RunFor(1.1);
  EXPECT_FLOAT_EQ(x(), 20);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DeadTargetsAndOwnersAreNeverTouched) {
  GameObject& owner = GameObject::Create("owner");
  float value = 0;
  int calls = 0;
  Tweens::To<float>(
      owner.id(), [&] { return value; }, [&](const float& v) { value = v; }, 1, 1)
      .OnComplete([&] { ++calls; });
  Tweens::DelayedCall(owner.id(), 0.5f, [&] { ++calls; });
  Tweens::LocalMoveX(transform_, 100, 1).OnComplete([&] { ++calls; });
  panel_.SetActive(false);  // tweens go on while inactive
  // Stops short of the 0.5 s delayed call and both 1 s tweens, so all three are still pending when
  // their objects are destroyed.
  RunFor(0.2);
  EXPECT_GT(x(), 0);
  Destroy(panel_);
  Destroy(owner);
  RunFor(1);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(value, 1);
  EXPECT_EQ(engine_->tweens().count(), 0u);
}

TEST_F(TweenTest, PathsRunAtAnEvenSpeedThroughThePoints) {
  transform_.SetPosition({0, 0, 0});
  // The path runs from the current position and is 1 + 3 = 4 units long. A quarter of the time
  // covers 1 unit, just reaching the first point; equal time for each leg would give x = 0.5
  // there. At 0.75 s, 3 units are done, so y is 2.
  Tweens::Path(transform_, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
  RunFor(0.25);
  EXPECT_NEAR(transform_.position().x, 1, 0.02);
  EXPECT_NEAR(transform_.position().y, 0, 0.02);
  RunFor(0.5);
  EXPECT_NEAR(transform_.position().y, 2, 0.05);
  RunFor(0.3);
  EXPECT_NEAR(transform_.position().y, 3, 1e-4);
  Tweens::Path(transform_, {{2, 3, 0}, {3, 0, 0}}, 1, PathType::kCatmullRom);
  RunFor(1.05);
  EXPECT_NEAR(transform_.position().x, 3, 1e-4);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessAskedToTurnOn) {
  transform_.SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(transform_, {0, 0, 10}, 1).SetEase(Ease::Linear);
  RunFor(0.5);
  // From 350 to 10 the short way is 20 degrees up through 360; the long way would pass 180.
  EXPECT_NEAR(transform_.localEulerAngles().z, 360, 0.5);
  RunFor(0.55);
  transform_.SetLocalEulerAngles({0, 0, 0});
  // -360 is the same orientation as 0, so the short way would not turn; this mode takes the full
  // angle, half of which is -180.
  Tweens::LocalRotate(transform_, {0, 0, -360}, 1, RotateMode::kFastBeyond360)
      .SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_NEAR(transform_.localEulerAngles().z, -180, 0.5);
}

}  // namespace
}  // namespace hemline::engine::testing
