#pragma once
// The text form of a picture element's placement in look data: three numbers joined by ","
// without spaces, each in the float's shortest decimal form with "." as the decimal point.
// Look data comes from strangers too, so reading is strict: three finite numbers, or nothing.

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace hemline::game::look_data {

std::string FormatNumber(float value);
std::string FormatTriple(glm::vec3 value);
// Three finite numbers, or none.
std::optional<glm::vec3> ParseTriple(std::string_view text);
// An angle brought into [0, 360).
float NormalizedDegrees(float degrees);

// The element's placement in its picture layer.
std::string PositionText(const engine::GameObject& element);
std::string RotationText(const engine::GameObject& element);
// The first number carries the mirror of the element's first child.
std::string ScaleText(const engine::GameObject& element);

// Sets an element's local scale, position and rotation from look-data texts; an unreadable
// triple leaves that part at its neutral value (scale 1, position 0, no turn).
void ApplyPlacement(engine::GameObject& element, std::string_view pos, std::string_view rot,
                    std::string_view scale);

// Moves each element to the drawing place its index asks for: children sorted by index, ties kept
// in the order given, so the result never depends on the order they were made in.
void OrderByIndex(engine::GameObject& layer,
                  const std::vector<std::pair<engine::GameObject*, int>>& indexed);

}  // namespace hemline::game::look_data
