#pragma once
// Particles: an emitter that lets out sparks at a rate and in bursts, moves them with a speed,
// a spread of directions and gravity, and fades and sizes them over their life. It only
// simulates; a graphic (or anything else) turns the live particles into quads with BakeQuads,
// usually drawn with additive blending so sparks glow where they overlap.
//
// Positions are in the emitter object's own space (interface pixels for one on a canvas). The
// chance that shapes each spark comes from the engine's Random, so a seeded run replays.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace hemline::engine {

// What shapes the sparks; templates set these fields by name on a ParticleSystem.
struct ParticleSettings {
  float rate = 0;             // sparks per second while playing
  int burst = 0;              // sparks let out at once on Play
  float duration = 1;         // seconds the emitter lets out sparks per play
  bool loop = false;          // plays again after duration
  float lifetime_min = 0.5f;  // seconds a spark lives, drawn in this range
  float lifetime_max = 0.8f;
  float speed_min = 200;  // units per second at birth
  float speed_max = 400;
  float angle = 90;         // the middle of the spread, degrees from +x
  float spread = 360;       // the whole spread, degrees
  float emit_radius = 0;    // sparks are born inside this circle
  glm::vec2 gravity{0, 0};  // units per second per second
  float drag = 0;           // share of speed lost per second
  float size_start = 32;    // units across
  float size_end = 8;
  float spin_min = 0;  // degrees per second
  float spin_max = 0;
  Color colour_start = Color::White();
  Color colour_end = {1, 1, 1, 0};
  bool unscaled_time = false;  // follows real time (effects shown over a paused game)
  bool trails = false;         // a trail graphic may draw each spark's recent path
  bool world_space = false;    // sparks stay where they were born when the emitter moves
};

BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (rate, burst, duration, loop, lifetime_min, lifetime_max, speed_min,
                       speed_max, angle, spread, emit_radius, gravity, drag, size_start, size_end,
                       spin_min, spin_max, colour_start, colour_end, unscaled_time, trails,
                       world_space))

struct Particle {
  glm::vec2 position{0};
  glm::vec2 velocity{0};
  float age = 0;
  float lifetime = 1;
  float rotation = 0;  // degrees
  float spin = 0;
  glm::vec2 previous{0};  // where it was a moment ago, for trails
  float life() const { return lifetime > 0 ? age / lifetime : 1; }  // 0 at birth, 1 at death
};

class ParticleSystem : public Component, public ParticleSettings {
 public:
  ParticleSettings& settings() { return *this; }
  const ParticleSettings& settings() const { return *this; }

  // Starts a play: lets out the burst and begins the rate for `duration`.
  void Play();
  // Lets out no more sparks; those alive live out their lives.
  void Stop();
  // Stops and removes every spark at once.
  void Clear();
  void Emit(int count);
  // Moves everything on by `seconds` (the update hook does this each frame).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  // Playing, or sparks still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Adds a quad per live spark (size and colour by its age, turned by its rotation) with the uv
  // rectangle given, colours premultiplied. With `trails` it adds instead a streak from each
  // spark's earlier place to its place now, `width` wide.
  void BakeQuads(UiMesh& mesh, glm::vec2 uv_min, glm::vec2 uv_max) const;
  void BakeTrails(UiMesh& mesh, glm::vec2 uv_min, glm::vec2 uv_max, float width) const;

  static constexpr std::size_t kMaxParticles = 2000;

 protected:
  void OnUpdate() override;

 private:
  void Spawn();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float played_ = 0;         // seconds into this play
  float owed_ = 0;           // sparks due by the rate but not yet let out
  glm::vec3 last_place_{0};  // the emitter's place at the last step, for world_space
  bool placed_ = false;

 public:
  BOOST_DESCRIBE_CLASS(ParticleSystem, (Component, ParticleSettings), (), (), ())
};

}  // namespace hemline::engine
