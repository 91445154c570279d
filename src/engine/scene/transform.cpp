/*
 * Turns local position, rotation and scale into world values and back by going up the parent
 * chain. World matrices are cached: setters mark a subtree stale through MarkMoved, and
 * WorldMatrix works a matrix out again when it is next asked for.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace hemline::engine {

glm::quat Transform::localRotation() const { return glm::quat(glm::radians(local_euler_)); }

Transform* Transform::parent() const {
  GameObject* up = gameObject().parent();
  return up ? &up->transform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
  // A point is scaled first, then turned, then moved; another order would let the scale or
  // rotation act on the position.
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition());
  matrix *= glm::mat4_cast(localRotation());
  return glm::scale(matrix, local_scale_);
}

glm::mat4 Transform::WorldMatrix() const {
  if (world_stale_) {
    const Transform* up = parent();
    world_ = up ? up->WorldMatrix() * LocalMatrix() : LocalMatrix();
    world_stale_ = false;
  }
  return world_;
}

void Transform::MarkMoved() {
  // A stale transform's descendants are stale already, so three setters in a row walk the subtree
  // once.
  if (world_stale_) return;
  world_stale_ = true;
  GameObject& object = gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) object.GetChild(i).transform().MarkMoved();
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  // The matrix must have an inverse, so no scale from here to the root may be 0 on any axis.
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(glm::vec3 world) {
  const Transform* up = parent();
  // Under an unturned parent at x 10 with scale 2, world x 14 becomes local x 2.
  SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
  const Transform* up = parent();
  return up ? up->rotation() * localRotation() : localRotation();
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(glm::vec3 world_degrees) {
  glm::quat world(glm::radians(world_degrees));
  const Transform* up = parent();
  // With the parent turned 30 degrees about z, a world angle of 90 is stored as 60.
  glm::quat local = up ? glm::inverse(up->rotation()) * world : world;
  local_euler_ = glm::degrees(glm::eulerAngles(local));
  MarkMoved();
}

glm::vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  // Multiplied axis by axis without regard to rotation, so it is exact only while turns and uneven
  // scales do not mix.
  return up ? up->lossyScale() * local_scale_ : local_scale_;
}

}  // namespace hemline::engine
