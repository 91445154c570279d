/*
 * Draws every number from one function-local Mersenne Twister, which takes its first seed from the
 * system's random device on first use.
 */
#include "game/app/random.h"

#include <random>

namespace hemline::game {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

int RandomInt(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace hemline::game
