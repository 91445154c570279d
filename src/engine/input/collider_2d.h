#pragma once
// Shapes in the world that a tap can hit through the main camera (the city map's cities and
// buttons). A tap that hits no interface element goes to the collider under it, then bubbles like
// any pointer event.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace hemline::engine {

class Collider2D : public Component {
 public:
  // Whether a world point lies inside.
  virtual bool OverlapPoint(glm::vec2 world) const = 0;

  glm::vec2 offset() const { return offset_; }

 private:
  glm::vec2 offset_{0};

 public:
  BOOST_DESCRIBE_CLASS(Collider2D, (Component), (), (), (offset_))
};

// A box, turned and scaled with its object.
class BoxCollider2D final : public Collider2D {
 public:
  bool OverlapPoint(glm::vec2 world) const override;
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = size; }

 private:
  glm::vec2 size_{1};

 public:
  BOOST_DESCRIBE_CLASS(BoxCollider2D, (Collider2D), (), (), (size_))
};

// A circle, scaled by the larger of its object's x and y scale.
class CircleCollider2D final : public Collider2D {
 public:
  bool OverlapPoint(glm::vec2 world) const override;
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

 private:
  float radius_ = 0.5f;

 public:
  BOOST_DESCRIBE_CLASS(CircleCollider2D, (Collider2D), (), (), (radius_))
};

}  // namespace hemline::engine
