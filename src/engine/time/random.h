#pragma once
// The one source of chance. Seeded once per launch, so the same seed replays the same run; the
// sequence is the engine's own and does not change with the standard library.

#include <cstdint>

namespace hemline::engine {

// A small permuted congruential generator.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t Next();

 private:
  std::uint64_t state_ = 0;
};

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // A whole number from min up to but not including max; min when max <= min.
  static int Int(int min, int max_exclusive);
  // A number from min to max, both included.
  static float Float(float min, float max);
  // A number from 0 to 1, both included.
  static float Value();
};

}  // namespace hemline::engine
