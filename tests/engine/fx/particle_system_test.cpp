/*
 * Checks how many sparks a particle system lets out, how they move and fade, and which space they
 * live in. One test plays the system through frames of the engine. The others call Emit and
 * Simulate directly, which gives exact steps without Play or the clock.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace hemline::engine {
namespace {

class ParticleSystemTest : public testing::EngineTest {
 protected:
  ParticleSystem& system_ = GameObject::Create("sparks").AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstsThenLetsOutSparksAtItsRateUntilItsDurationEnds) {
  system_.settings().burst = 5;
  system_.settings().rate = 60;
  system_.settings().duration = 0.5f;
  // Equal limits take the chance out of the lifetime, and 10 s outlasts the test, so no death can
  // disturb the counts.
  system_.settings().lifetime_min = system_.settings().lifetime_max = 10;
  system_.Play();
  EXPECT_EQ(system_.particles().size(), 5u);
  RunFor(0.5);
  // 5 from the burst plus 60 a second for 0.5 s makes 35, with one either way for where the frames
  // fall.
  EXPECT_NEAR(static_cast<double>(system_.particles().size()), 35, 1);
  EXPECT_FALSE(system_.isPlaying());
  RunFor(0.5);
  EXPECT_NEAR(static_cast<double>(system_.particles().size()), 35, 1);
  // No longer playing, but alive for as long as sparks remain.
  EXPECT_TRUE(system_.IsAlive());
}

TEST_F(ParticleSystemTest, SparksFallFadeAndDieAtTheEndOfTheirLives) {
  system_.settings().lifetime_min = system_.settings().lifetime_max = 1;
  system_.settings().speed_min = system_.settings().speed_max = 0;
  system_.settings().gravity = {0, -100};
  system_.settings().colour_start = {1, 1, 1, 1};
  system_.settings().colour_end = {1, 1, 1, 0};
  system_.Emit(1);
  system_.Simulate(0.5f);
  ASSERT_EQ(system_.particles().size(), 1u);
  // Starting at rest, 0.5 s under a pull of 100 gives a fall of about 12.5, so -10 leaves room for
  // the way steps are added up.
  EXPECT_LT(system_.particles()[0].position.y, -10);
  UiMesh mesh;
  system_.BakeQuads(mesh, {0, 1}, {1, 0});
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_NEAR(mesh.vertices[0].colour.a, 128, 2);  // halfway through its life, half faded
  // Takes the spark to 1.1 s, past its life of 1 s.
  system_.Simulate(0.6f);
  EXPECT_TRUE(system_.particles().empty());
  EXPECT_FALSE(system_.IsAlive());
}

TEST_F(ParticleSystemTest, WorldSpaceSparksStayBehindAMovingEmitter) {
  system_.settings().world_space = true;
  system_.settings().speed_min = system_.settings().speed_max = 0;
  system_.settings().lifetime_min = system_.settings().lifetime_max = 5;
  // Takes a step at the starting place, before the emitter is moved.
  system_.Simulate(0.01f);
  system_.Emit(1);
  system_.transform().SetLocalPosition({100, 0, 0});
  system_.Simulate(0.1f);
  // Positions are given relative to the emitter: the spark stayed at 0 while the emitter went to
  // 100, so it reads -100.
  EXPECT_NEAR(system_.particles()[0].position.x, -100, 1e-3);
  system_.Clear();
  EXPECT_FALSE(system_.IsAlive());
}

}  // namespace
}  // namespace hemline::engine
