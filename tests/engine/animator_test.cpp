/*
 * Checks that an animator plays named states on objects found by path below it, holds the end of a
 * one-shot state and wraps a looping one. The fixture builds root, flag and glow nested in that
 * order and gives the animator one state of each kind. The tests start a state, step the manual
 * clock with RunFor and read the results back from the objects.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

// Stores the alpha it is given, so a test can read what a kAlpha curve wrote without drawing
// anything.
class Glow : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

// The state and the clip inside it get the same name.
AnimatorState State(std::string name, float length, bool loop, std::vector<AnimationCurve> curves) {
  return {name, {name, length, loop, std::move(curves)}, 1};
}

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    GameObject& flag = GameObject::Create("flag", &root_);
    glow_ = &GameObject::Create("glow", &flag).AddComponent<Glow>();
    // Paths start from the animator's own object, which the empty path names. The keys of "grow"
    // end at different times, so a check at 0.25 s finds the scale midway, the alpha just complete
    // and the object still active.
    animator_.states = {
        State(
            "grow", 0.5f, false,
            {{"flag", AnimatedProperty::kLocalScale, {{0, glm::vec4(1)}, {0.5f, glm::vec4(2)}}},
             {"flag/glow", AnimatedProperty::kAlpha, {{0, {0, 0, 0, 0}}, {0.25f, {1, 0, 0, 0}}}},
             {"flag/glow", AnimatedProperty::kActive, {{0, {1, 0, 0, 0}}, {0.4f, {0, 0, 0, 0}}}}}),
        State("spin", 1, true,
              {{"", AnimatedProperty::kLocalRotation, {{0, {}}, {1, {0, 0, 360, 0}}}}}),
    };
  }
  // Must stay above animator_, whose initialiser uses it. Both exist before the constructor body
  // runs, so the animator is added while it has no states.
  GameObject& root_ = GameObject::Create("root");
  Animator& animator_ = root_.AddComponent<Animator>();
  Glow* glow_ = nullptr;
  float flag_scale() { return root_.Find("flag")->transform().localScale().x; }
};

TEST_F(AnimatorTest, PlaysStatesByNameOnChildPaths) {
  // Added before it had states, so nothing plays until asked.
  EXPECT_EQ(animator_.currentState(), "");
  EXPECT_FLOAT_EQ(animator_.FirstClipLength(), 0.5f);
  EXPECT_FLOAT_EQ(animator_.GetClipLength("spin"), 1);
  EXPECT_FLOAT_EQ(animator_.GetClipLength("none"), 0);
  std::vector<std::string> finished;
  animator_.finished.Add([&](const std::string& state) { finished.push_back(state); });
  animator_.Play("grow");
  RunFor(0.25);
  // 0.25 s is half of the 0.5 s clip, so the scale is halfway from 1 to 2.
  EXPECT_NEAR(flag_scale(), 1.5, 0.01);
  EXPECT_FLOAT_EQ(glow_->alpha, 1);
  EXPECT_TRUE(glow_->gameObject().activeSelf());
  // Brings the total to 0.75 s, past the clip's end: the last keys must hold and `finished` must
  // have been raised once.
  RunFor(0.5);
  EXPECT_FLOAT_EQ(flag_scale(), 2);
  EXPECT_FALSE(glow_->gameObject().activeSelf());
  EXPECT_TRUE(animator_.isFinished());
  EXPECT_EQ(finished, (std::vector<std::string>{"grow"}));
}

TEST_F(AnimatorTest, LoopingStatesWrapAndEnablingPlaysTheDefault) {
  animator_.default_state = "spin";
  // The animator was enabled before it had a default state, so it is switched off and on to be
  // enabled again.
  root_.SetActive(false);
  root_.SetActive(true);
  EXPECT_EQ(animator_.currentState(), "spin");
  RunFor(1.25);
  // 1.25 s into a 1 s loop is a quarter of the second turn: 90 of 360 degrees.
  EXPECT_NEAR(root_.transform().localEulerAngles().z, 90, 1);
  EXPECT_FALSE(animator_.isFinished());
  animator_.Play("missing");  // logged, nothing changes
  EXPECT_EQ(animator_.currentState(), "spin");
}

}  // namespace
}  // namespace hemline::engine::testing
