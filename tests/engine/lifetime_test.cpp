#include <gtest/gtest.h>

#include "engine/anim/tween_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/timer_scheduler.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

// A screen with everything pending at once: a routine, timers, tweens and a listener, all of
// which touch its own fields. It destroys itself from inside its own routine.
class BusyScreen : public Component {
 public:
  Event<int>* hub = nullptr;
  int touched = 0;

  Routine Show() {
    co_await Seconds(0.25);
    ++touched;
    Destroy(gameObject());
    ++touched;  // a screen goes on working until the end of the frame
    co_await Seconds(1);
    ++touched;
  }

 protected:
  void OnStart() override {
    StartRoutine(Show());
    Timers::After(id(), 0.5, [this] { ++touched; });
    Timers::Every(id(), 0.1, [this] { ++touched; });
    Tweens::To<float>(
        id(), [] { return 0.0f; }, [this](const float&) { ++touched; }, 1, 2);
    Tweens::NewSequence(id()).AppendInterval(1).AppendCallback([this] { ++touched; });
    Tweens::LocalMoveX(transform(), 100, 2).OnUpdate([this] { ++touched; });
    hub->Add(id(), [this](int) { ++touched; });
  }
};

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, NothingRunsIntoADestroyedScreen) {
  Event<int> hub;
  GameObject& object = GameObject::Create("screen");
  auto& screen = object.AddComponent<BusyScreen>();
  screen.hub = &hub;
  Handle<BusyScreen> handle = screen;
  RunFor(0.2);
  hub(1);
  EXPECT_GT(screen.touched, 0);
  RunFor(0.1);
  EXPECT_FALSE(handle);
  RunFor(2);
  hub(2);
  EXPECT_EQ(engine_->routines().count(), 0u);
  EXPECT_EQ(engine_->timers().count(), 0u);
  EXPECT_EQ(engine_->tweens().count(), 0u);
  EXPECT_EQ(hub.count(), 0u);
}

}  // namespace
}  // namespace hemline::engine::testing
