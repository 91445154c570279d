#pragma once
// Quadratic Bezier curves: a point on one, the curve sampled into a path, and an object sent
// along it (the score stars and the brush trail follow these).

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/tween.h"

namespace hemline::engine {
class Transform;
}

namespace hemline::game {

class BezierTool {
 public:
  // Points sampled per curve.
  static inline float _pointCount = 5;

  // The point at t (0 at start, 1 at end) of the curve bent towards control.
  static glm::vec3 Bezier2(glm::vec3 start, glm::vec3 control, glm::vec3 end, float t);
  // The curve as _pointCount points after the start, the last one being end.
  static std::vector<glm::vec3> Bezier2Path(glm::vec3 start, glm::vec3 control, glm::vec3 end);
  // Puts tf at startTF and moves it along the curve through the three world positions in dt
  // seconds, slow at first; startCb when it sets off, cb when it arrives.
  static engine::Tween DoAnim(engine::Transform& tf, const engine::Transform& startTF,
                              const engine::Transform& controlTF, const engine::Transform& endTF,
                              float dt, std::function<void()> startCb = {},
                              std::function<void()> cb = {});
};

}  // namespace hemline::game
