#pragma once
// Where an object is: position, rotation (Euler angles in degrees; screens turn about z) and
// scale, relative to its parent. Every object has exactly one, made with the object and never
// removed. World values go through every ancestor.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace hemline::engine {

class Transform : public Component {
 public:
  virtual glm::vec3 localPosition() const { return local_position_; }
  virtual void SetLocalPosition(glm::vec3 position) {
    local_position_ = position;
    MarkMoved();
  }
  glm::vec3 localEulerAngles() const { return local_euler_; }
  void SetLocalEulerAngles(glm::vec3 degrees) {
    local_euler_ = degrees;
    MarkMoved();
  }
  glm::quat localRotation() const;
  glm::vec3 localScale() const { return local_scale_; }
  void SetLocalScale(glm::vec3 scale) {
    local_scale_ = scale;
    MarkMoved();
  }

  // World placement, through every ancestor.
  glm::vec3 position() const;
  void SetPosition(glm::vec3 world);
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 world_degrees);
  glm::vec3 lossyScale() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  // The parent object's transform, or nullptr at a root.
  Transform* parent() const;

  // The world placement of this transform and everything below it must be worked out again.
  // Setters call it; code that changes fields behind their back (copies, templates) too.
  void MarkMoved();

 protected:
  void OnFieldsSet() override { MarkMoved(); }

 private:
  glm::vec3 local_position_{0.0f};
  glm::vec3 local_euler_{0.0f};
  glm::vec3 local_scale_{1.0f};
  // The world matrix, worked out when asked for. A stale transform has only stale descendants,
  // because working out a matrix works out its ancestors' first.
  mutable glm::mat4 world_{1.0f};
  mutable bool world_stale_ = true;

 public:
  BOOST_DESCRIBE_CLASS(Transform, (Component), (), (),
                       (local_position_, local_euler_, local_scale_))
};

}  // namespace hemline::engine
