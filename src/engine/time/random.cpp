/*
 * Produces the engine's random numbers from a single 64-bit state. The static calls draw from the
 * current engine's generator, so they share one sequence and each draw shifts the results of later
 * ones.
 */
#include "engine/time/random.h"

#include "engine/core/engine.h"
#include "engine/time/random.h"

namespace hemline::engine {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
RandomGenerator& Generator() { return Engine::Current().random(); }
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  // Starting from zero makes the result depend on the seed alone; the second step mixes the seed
  // in before the first draw.
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t RandomGenerator::Next() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined for 32-bit values, into 0 when rotation is 0.
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

void Random::Seed(std::uint64_t seed) { Generator().Seed(seed); }

int Random::Int(int min, int max_exclusive) {
  // An empty range returns without drawing, so the sequence does not move.
  if (max_exclusive <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  // Scales the draw by the span and keeps the high half: Int(1, 7) has span 6, so a draw of
  // 2147483648 picks 3 and returns 4.
  auto pick = (static_cast<std::uint64_t>(Generator().Next()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

float Random::Float(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  return static_cast<float>(static_cast<double>(Generator().Next()) / 4294967295.0);
}

}  // namespace hemline::engine
