#pragma once
// A cover over its whole rectangle except a hole with rounded corners over another rectangle:
// the tutorial's spotlight on the thing to tap.

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace hemline::engine {
class RectTransform;
}

namespace hemline::game {

class UIHollowOutImage : public engine::Graphic {
 public:
  float Radius = 10;    // the hole's width over this gives the corner radius
  int TriangleNum = 6;  // triangles per rounded corner
  engine::Handle<engine::RectTransform> inner_trans;             // the hole
  engine::Handle<engine::RectTransform> outer_trans;             // its own rectangle
  glm::vec2 inner_rt{0}, inner_lb{0}, outer_rt{0}, outer_lb{0};  // corners in its own space
  bool realtimeRefresh = false;                                  // follow a moving hole every frame
  bool ShowHollowOut = true;

  // The corner radius of a hole `width` wide.
  static float CornerRadius(float width, float radius_divisor);
  // Measures the hole and its own rectangle again.
  void RefreshBounds();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) override;

 public:
  BOOST_DESCRIBE_CLASS(UIHollowOutImage, (engine::Graphic),
                       (Radius, TriangleNum, inner_trans, realtimeRefresh, ShowHollowOut), (), ())
};

}  // namespace hemline::game
