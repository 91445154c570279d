/*
 * Walks a fixed pattern of offsets, scaled by the step, and settles on the first that is free. The
 * caller's choice of spread picks the pattern; the search itself is shared.
 */
#include "game/studio/photo/placement.h"

#include <array>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace hemline::game::placement {
namespace {

// In steps: the usual place first, then its neighbours, nearest first.
constexpr std::array<glm::vec2, 9> kAround = {
    {{0, 0}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}}};
constexpr std::array<glm::vec2, 5> kSideways = {{{0, 0}, {1, 0}, {-1, 0}, {2, 0}, {-2, 0}}};

template <std::size_t N>
glm::vec3 FirstFree(const std::array<glm::vec2, N>& spread, const std::vector<glm::vec3>& taken,
                    glm::vec3 origin, float step) {
  auto at = [&](std::size_t i) {
    return origin + glm::vec3{spread[i].x * step, spread[i].y * step, 0};
  };
  // Distance is measured in x and y alone, so a piece at another depth still blocks a spot.
  auto near = [&](glm::vec3 spot) {
    for (const glm::vec3& piece : taken)
      if (glm::length(glm::vec2{piece.x - spot.x, piece.y - spot.y}) < step / 2) return true;
    return false;
  };
  for (std::size_t i = 0; i < N; ++i)
    if (!near(at(i))) return at(i);
  // A crowded picture: go round again, a little off each earlier spot.
  const std::size_t i = taken.size() % N;
  // Spots lie at least one step apart, so a piece blocks one at most, and a full spread means N
  // pieces or more. With 20 pieces, N = 9 and step 40, spot 2 is nudged by 10 * 2 = 20.
  const float nudge = step / 4 * static_cast<float>(taken.size() / N);
  return at(i) + glm::vec3{nudge, -nudge, 0};
}

}  // namespace

glm::vec3 FreeSpot(const std::vector<glm::vec3>& taken, glm::vec3 origin, float step,
                   Spread spread) {
  return spread == Spread::Around ? FirstFree(kAround, taken, origin, step)
                                  : FirstFree(kSideways, taken, origin, step);
}

}  // namespace hemline::game::placement
