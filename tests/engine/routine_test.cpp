/*
 * Checks how far routines and timers get as the fixture moves the engine's clock. Small components
 * supply coroutines that leave a trace around their co_await points, in a journal, a counter or a
 * list, and the tests compare that trace after chosen calls of Frame and RunFor. Several tests end
 * by asking a scheduler for its count, which must be zero once the work has finished or its owner
 * is gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/time/timer_scheduler.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

class Show : public Component {
 public:
  // Borrowed from the fixture. It must be set before Steps starts, whose first line uses it
  // unchecked.
  Journal* journal = nullptr;
  bool ready = false;

  Routine Steps() {
    journal->Add("begin");
    co_await Seconds(0.5);
    journal->Add("half a second");
    co_await NextFrame();
    journal->Add("next frame");
    co_await WaitUntil([this] { return ready; });
    journal->Add("ready");
    // Awaiting another routine holds this one back until that one is done, so "end" comes after
    // "flash done".
    co_await Flash();
    journal->Add("end");
  }
  Routine Flash() {
    journal->Add("flash");
    co_await RealSeconds(1);
    journal->Add("flash done");
  }
};

using RoutineTest = EngineTest;
using Lines = std::vector<std::string>;

TEST_F(RoutineTest, StepsReadTopToBottom) {
  auto& show = GameObject::Create("show").AddComponent<Show>();
  show.journal = &journal_;
  show.StartRoutine(show.Steps());
  EXPECT_EQ(journal_.lines, (Lines{"begin"}));  // the first step runs at once
  // Just short of the half second; the single frame after it completes the wait.
  RunFor(0.48);
  EXPECT_EQ(journal_.lines.size(), 1u);
  Frame();
  EXPECT_EQ(journal_.lines.back(), "half a second");
  Frame();
  EXPECT_EQ(journal_.lines.back(), "next frame");
  RunFor(1);
  EXPECT_EQ(journal_.lines.back(), "next frame");
  show.ready = true;
  // One frame both sees the flag and enters Flash, as no wait stands between them.
  Frame();
  EXPECT_EQ(journal_.lines.back(), "flash");
  Time::SetScale(0);  // real seconds go on while the game is paused
  RunFor(1.1);
  EXPECT_EQ(journal_.lines,
            (Lines{"begin", "half a second", "next frame", "ready", "flash", "flash done", "end"}));
  EXPECT_EQ(engine_->routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndDestructionNeverResumesThem) {
  GameObject& object = GameObject::Create("show");
  auto& show = object.AddComponent<Show>();
  show.journal = &journal_;
  show.StartRoutine(show.Steps());
  object.SetActive(false);
  // Activating the object again does not revive the ended routine: within the next second it would
  // have written "half a second".
  object.SetActive(true);
  RunFor(1);
  EXPECT_EQ(journal_.lines, (Lines{"begin"}));
  EXPECT_NE(show.StartRoutine(show.Steps()), 0u);
  object.SetActive(false);
  EXPECT_EQ(show.StartRoutine(show.Steps()), 0u);  // refused on an inactive object
  object.SetActive(true);
  show.StartRoutine(show.Steps());
  Destroy(object);
  RunFor(1);
  // Steps() was called four times but began three times: the body of the refused routine never
  // ran.
  EXPECT_EQ(journal_.lines, (Lines{"begin", "begin", "begin"}));
  EXPECT_EQ(engine_->routines().count(), 0u);
}

// A routine that deactivates its own object mid-step must finish that step safely.
class SelfStopper : public Component {
 public:
  int steps = 0;
  Routine Run() {
    ++steps;
    co_await NextFrame();
    ++steps;
    gameObject().SetActive(false);
    ++steps;
    co_await NextFrame();
    ++steps;
  }
};

TEST_F(RoutineTest, ARoutineMayEndItsOwnOwner) {
  auto& stopper = GameObject::Create("s").AddComponent<SelfStopper>();
  stopper.StartRoutine(stopper.Run());
  RunFor(0.1);
  // One increment before the first wait and two after it. The wait that follows the deactivation
  // is never resumed, so the fourth does not happen.
  EXPECT_EQ(stopper.steps, 3);
  EXPECT_EQ(engine_->routines().count(), 0u);
}

class Screenshot : public Component {
 public:
  // Points at a list local to the test; it must be set before Shot resumes.
  std::vector<std::string>* steps = nullptr;
  Routine Shot() {
    co_await EndOfFrame();
    steps->push_back("read pixels");
  }
};

TEST_F(RoutineTest, EndOfFrameWaitsForTheDrawing) {
  std::vector<std::string> steps;
  auto& camera = GameObject::Create("camera").AddComponent<Screenshot>();
  camera.steps = &steps;
  camera.StartRoutine(camera.Shot());
  // Frame alone leaves the routine waiting; FinishFrame is what resumes it, after "drawn" is in
  // the list.
  Frame();
  steps.push_back("drawn");
  engine_->FinishFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"drawn", "read pixels"}));
  camera.StartRoutine(camera.Shot());
  Frame();  // a frame nobody drew still ends before the next one starts
  Frame();
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(RoutineTest, TimersFollowTheirClockAndOwner) {
  GameObject& owner = GameObject::Create("owner");
  int once = 0, ticks = 0, unscaled = 0;
  // The callbacks hold references to the counters above, so no timer may fire after this test
  // returns.
  Timers::After(owner.id(), 0.5, [&] { ++once; });
  TimerId every = Timers::Every(owner.id(), 0.1, [&] { ++ticks; });
  Timers::After(
      owner.id(), 0.5, [&] { ++unscaled; }, TimerClock::kUnscaled);
  owner.SetActive(false);  // timers go on while their owner is inactive
  RunFor(0.35);
  EXPECT_EQ(ticks, 3);
  // At half speed 0.2 seconds add only 0.1, so the scaled clock stands at 0.45: past the tick at
  // 0.4, short of the timer at 0.5. The unscaled clock stands at 0.55 and its timer has fired.
  Time::SetScale(0.5f);
  RunFor(0.2);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(ticks, 4);
  Time::SetScale(1);
  // Scaled time reaches 0.55, which brings the single shot and the fifth tick.
  RunFor(0.1);
  EXPECT_EQ(once, 1);
  Timers::Cancel(every);
  RunFor(0.5);
  EXPECT_EQ(ticks, 5);
  Timers::Every(owner.id(), 0.1, [&] { ++ticks; });
  Destroy(owner);
  RunFor(0.5);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(engine_->timers().count(), 0u);
}

}  // namespace
}  // namespace hemline::engine::testing
