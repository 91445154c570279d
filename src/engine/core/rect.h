#pragma once
// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).

#include <glm/vec2.hpp>

namespace hemline::engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges count as inside.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace hemline::engine
