/*
 * Checks the engine's clocks and its random numbers. The first test attaches a component that
 * counts updates and fixed steps, pushes frames through the fixture, then reads game, unscaled,
 * real and wall time. The second builds engines from seeds and compares the numbers drawn while
 * they live.
 */
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/time/frame_clock.h"
#include "engine/time/random.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

class Stepper : public Component {
 public:
  int fixed = 0;
  int updates = 0;

 protected:
  void OnFixedStep() override { ++fixed; }
  void OnUpdate() override { ++updates; }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FramesFollowTheTimeSourceAndTheScale) {
  auto& stepper = GameObject::Create("s").AddComponent<Stepper>();
  RunFor(1);
  EXPECT_EQ(stepper.updates, 60);
  EXPECT_EQ(stepper.fixed, 50);
  EXPECT_NEAR(Time::Now(), 1, 1e-9);
  Time::SetScale(0.5f);
  // One second at half scale is 0.5 s of game time, so 25 fixed steps join the first 50.
  RunFor(1);
  EXPECT_NEAR(Time::Now(), 1.5, 1e-9);
  EXPECT_NEAR(Time::UnscaledNow(), 2, 1e-9);
  EXPECT_EQ(stepper.fixed, 75);  // fixed steps follow game time
  Frame(5);                      // a stall counts as a third of a second at most
  EXPECT_NEAR(Time::UnscaledDeltaTime(), FrameClock::kMaxFrameSeconds, 1e-6);
  // Real time takes the stall in full: 1 + 1 + 5.
  EXPECT_NEAR(Time::RealNow(), 7, 1e-9);
  auto wall = Time::WallNow();
  clock_->ShiftWallClock(std::chrono::hours(24));
  EXPECT_EQ(Time::WallNow() - wall, std::chrono::hours(24));
}

TEST(Random, TheSameSeedReplaysTheSameRun) {
  auto draw = [](std::uint64_t seed) {
    EngineOptions options;
    options.seed = seed;
    Engine engine(std::move(options));
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.push_back(Random::Int(1, 3));
    return drawn;
  };
  std::vector<int> first = draw(7);
  EXPECT_EQ(first, draw(7));
  EXPECT_NE(first, draw(8));
  EXPECT_EQ(std::count(first.begin(), first.end(), 3), 0);  // the end is not included
  // Two possible values average 100 each over 200 draws, so 70 leaves room for chance.
  EXPECT_GT(std::count(first.begin(), first.end(), 1), 70);
  EXPECT_GT(std::count(first.begin(), first.end(), 2), 70);

  Engine engine;
  EXPECT_EQ(Random::Int(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    float value = Random::Float(-1, 1);
    EXPECT_GE(value, -1);
    EXPECT_LE(value, 1);
  }
}

}  // namespace
}  // namespace hemline::engine::testing
