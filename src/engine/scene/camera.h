#pragma once
// The world camera: orthographic, looking down the z axis at the object's x and y, showing
// 2 * orthographicSize units from the bottom of the screen to the top. Screen points are logical
// pixels (see core/screen.h); viewport points run from (0, 0) bottom-left to (1, 1) top-right.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/screen.h"
#include "engine/scene/component.h"

namespace hemline::engine {

class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  // The active camera tagged "MainCamera", else the first active camera, else nullptr.
  static Camera* Main();

  float orthographicSize() const { return orthographic_size_; }
  // World units per logical pixel.
  float unitsPerPixel() const { return 2 * orthographic_size_ / kScreenHeight; }

  // z of a screen point is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  static glm::vec3 ScreenToViewportPoint(glm::vec3 screen);

 private:
  float orthographic_size_ = kWorldViewHeight / 2;

 public:
  BOOST_DESCRIBE_CLASS(Camera, (Component), (), (), (orthographic_size_))
};

}  // namespace hemline::engine
