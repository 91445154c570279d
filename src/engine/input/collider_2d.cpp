/*
 * Tests a world point against a box in the object's own space and a circle in world space; points
 * on the edge count as inside.
 */
#include "engine/input/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/transform.h"

namespace hemline::engine {

bool BoxCollider2D::OverlapPoint(glm::vec2 world) const {
  glm::vec2 local = glm::vec2(transform().InverseTransformPoint(glm::vec3(world, 0)));
  glm::vec2 from_centre = glm::abs(local - offset());
  return from_centre.x <= size_.x / 2 && from_centre.y <= size_.y / 2;
}

bool CircleCollider2D::OverlapPoint(glm::vec2 world) const {
  glm::vec3 scale = transform().lossyScale();
  // The absolute values let mirrored objects work: radius 0.5 at scale (-3, 2) reaches 1.5.
  float reach = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
  glm::vec2 centre = glm::vec2(transform().TransformPoint(glm::vec3(offset(), 0)));
  return glm::distance(centre, world) <= reach;
}

}  // namespace hemline::engine
