#pragma once
// Where a newly placed sticker or model goes: the first free spot of a small spread around the
// usual place, so a new piece never lands exactly on one that is already there.

#include <glm/vec3.hpp>
#include <vector>

namespace hemline::game::placement {

// How the spread runs: stickers fan out diagonally and sideways, models (tall figures) stand
// side by side.
enum class Spread { Around, Sideways };

// The first spot of the spread from `origin` (steps of `step`) that no piece of `taken` stands
// near (within half a step). When every spot is taken the spread starts over, one round on.
glm::vec3 FreeSpot(const std::vector<glm::vec3>& taken, glm::vec3 origin, float step,
                   Spread spread);

}  // namespace hemline::game::placement
