#pragma once
// The game's one source of chance. Seed it to replay a run exactly.

#include <cstdint>

namespace hemline::game {

// A uniform integer in [0, n); 0 when n is 0 or less.
int RandomInt(int n);

// Restarts the generator from `seed`.
void SeedRandom(std::uint32_t seed);

}  // namespace hemline::game
