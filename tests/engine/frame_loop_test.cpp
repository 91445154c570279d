/*
 * Checks the order of phases within a frame by having one component take part in all of them and
 * write a line for each. A first frame starts the component, then it is armed, pressed and run for
 * one longer frame. The journal must then hold each line once, in the expected order.
 */
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/input/hit_target.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/game_object.h"
#include "engine/time/timer_scheduler.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

// Takes part in every phase of a frame and notes when.
class Everything : public Component, public HitTarget, public PointerDownHandler {
 public:
  Journal* journal = nullptr;
  // Off during the first frame, so the hooks that run every frame write their lines in the second
  // one alone.
  bool armed = false;

  Rect ScreenRect() const override { return {0, 0, 1080, 1920}; }
  bool IsHitTarget() const override { return true; }
  std::int64_t DrawOrder() const override { return 0; }
  void OnPointerDown(PointerEvent&) override { journal->Add("input"); }

  Routine Wait() {
    co_await NextFrame();
    journal->Add("routine");
  }

 protected:
  void OnStart() override {
    journal->Add("start");
    StartRoutine(Wait());
    Timers::After(id(), 0, [this] { journal->Add("timer"); });
    Tweens::LocalMoveX(transform(), 1, 1).OnUpdate([this] {
      if (armed) journal->Add("tween");
    });
  }
  void OnFixedStep() override {
    if (armed) journal->Add("fixed");
  }
  void OnUpdate() override {
    if (armed) journal->Add("update");
  }
  void OnLateUpdate() override {
    if (armed) {
      journal->Add("late");
      // Asked for in the late phase, yet "destroyed" must come after "late". It also ends the
      // component, so no further frame can add lines.
      Destroy(gameObject());
    }
  }
  void OnDestroy() override { journal->Add("destroyed"); }
};

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, EachFrameRunsItsPhasesInOrder) {
  auto& everything = GameObject::Create("all").AddComponent<Everything>();
  // Must be set before the first Frame, because OnStart writes through this pointer.
  everything.journal = &journal_;
  Frame();  // starts it; the routine waits for the next frame
  everything.armed = true;
  // The point lies inside the rectangle ScreenRect reports, so the press lands on this component.
  engine_->input().PointerDown(0, {10, 10});
  Frame(0.02);  // long enough for one fixed step
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"start", "timer", "input", "fixed", "update",
                                                      "routine", "tween", "late", "destroyed"}));
}

}  // namespace
}  // namespace hemline::engine::testing
