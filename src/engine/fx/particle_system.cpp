/*
 * Simulates sparks in a flat list and turns them into mesh quads. Play resets the play's clock and
 * emits the burst; after that OnUpdate drives Simulate, which moves and ages the sparks, drops the
 * dead ones and only then emits new ones. Stopping ends just that last part, so live sparks carry
 * on. The two bake methods read the list without changing it, so they can run after any step.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace hemline::engine {

namespace {

constexpr float kTrailSeconds = 0.08f;  // how far back a trail reaches

glm::vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

render::Rgba8 ColourAt(const ParticleSettings& s, float life) {
  const Color c = Lerp(s.colour_start, s.colour_end, life);
  return render::Premultiplied(c.r, c.g, c.b, c.a);
}

}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  played_ = 0;
  owed_ = 0;
  Emit(settings().burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  Stop();
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // At the cap the rest of the request is dropped, not kept for later; a zero or negative count
  // emits nothing.
  for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  const ParticleSettings& s = settings();
  Particle p;
  const float along = Random::Float(0, glm::two_pi<float>());
  // The square root spreads births evenly over the circle's area; a plain random radius would
  // crowd them at the centre.
  p.position = settings().emit_radius * std::sqrt(Random::Value()) *
               glm::vec2(std::cos(along), std::sin(along));
  p.previous = p.position;
  const float angle = s.angle + Random::Float(-s.spread / 2, s.spread / 2);
  p.velocity = Direction(angle) * Random::Float(s.speed_min, s.speed_max);
  p.lifetime = Random::Float(s.lifetime_min, s.lifetime_max);
  p.rotation = Random::Float(0, 360);
  p.spin = Random::Float(s.spin_min, s.spin_max);
  particles_.push_back(p);
}

void ParticleSystem::OnUpdate() {
  Simulate(settings().unscaled_time ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  if (settings().world_space) {
    // Move the sparks back by the emitter's own travel so they stay put on screen.
    const glm::vec3 now = transform().localPosition();
    // The first step has no earlier place to compare with, so it counts as no travel; otherwise
    // sparks would jump by the emitter's whole position.
    const glm::vec2 moved = placed_ ? glm::vec2(now - last_place_) : glm::vec2(0);
    last_place_ = now;
    placed_ = true;
    for (Particle& p : particles_) {
      p.position -= moved;
      p.previous -= moved;
    }
  }
  // Clamped at zero so that a long step stops a spark instead of reversing it: drag 4 over 0.5
  // seconds would give -1.
  const float keep = std::max(0.0f, 1 - settings().drag * seconds);
  const float trail_share = std::min(1.0f, seconds / kTrailSeconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity = (p.velocity + settings().gravity * seconds) * keep;
    // Closes part of the gap before the spark moves on: a 0.02 second step closes a quarter of it,
    // and one of 0.08 or more closes it all.
    p.previous += (p.position - p.previous) * trail_share;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  played_ += seconds;
  owed_ += settings().rate * seconds;
  // Only whole sparks are let out and the fraction carries over: rate 30 with 0.05 second steps
  // owes 1.5, emits 1 and keeps 0.5.
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  if (played_ < settings().duration) return;
  if (settings().loop) {
    played_ = 0;
    Emit(settings().burst);
  } else {
    playing_ = false;
  }
}

void ParticleSystem::BakeQuads(UiMesh& mesh, glm::vec2 uv_min, glm::vec2 uv_max) const {
  for (const Particle& p : particles_) {
    const float life = p.life();
    const float half =
        (settings().size_start + (settings().size_end - settings().size_start) * life) / 2;
    const glm::vec2 x = Direction(p.rotation) * half;
    // The first axis turned a quarter circle, so the corners form a square.
    const glm::vec2 y{-x.y, x.x};
    const render::Rgba8 colour = ColourAt(settings(), life);
    const std::uint32_t first = mesh.AddVertex(p.position - x - y, uv_min, colour);
    mesh.AddVertex(p.position + x - y, {uv_max.x, uv_min.y}, colour);
    mesh.AddVertex(p.position + x + y, uv_max, colour);
    mesh.AddVertex(p.position - x + y, {uv_min.x, uv_max.y}, colour);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
  }
}

void ParticleSystem::BakeTrails(UiMesh& mesh, glm::vec2 uv_min, glm::vec2 uv_max,
                                float width) const {
  for (const Particle& p : particles_) {
    glm::vec2 along = p.position - p.previous;
    const float length = std::hypot(along.x, along.y);
    // A newborn spark has both places equal; skipping it avoids dividing by zero below.
    if (length < 1e-3f) continue;
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
    const render::Rgba8 head = ColourAt(settings(), p.life());
    const render::Rgba8 tail{0, 0, 0, 0};
    const std::uint32_t first = mesh.AddVertex(p.previous - side, uv_min, tail);
    mesh.AddVertex(p.position - side, {uv_max.x, uv_min.y}, head);
    mesh.AddVertex(p.position + side, uv_max, head);
    mesh.AddVertex(p.previous + side, {uv_min.x, uv_max.y}, tail);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
  }
}

}  // namespace hemline::engine
