/*
 * Samples a quadratic curve into a few points and hands them to a path tween. The segments between
 * the samples are straight, so _pointCount sets how round the motion looks.
 */
#include "game/app/widgets/bezier_tool.h"

#include "engine/anim/tweens.h"
#include "engine/scene/transform.h"

namespace hemline::game {

namespace {
constexpr int kPathResolution = 10;
}

glm::vec3 BezierTool::Bezier2(glm::vec3 start, glm::vec3 control, glm::vec3 end, float t) {
  const float u = 1 - t;
  // The three weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so x values of 0, 10 and 0
  // give 5.
  return u * u * start + 2 * t * u * control + t * t * end;
}

std::vector<glm::vec3> BezierTool::Bezier2Path(glm::vec3 start, glm::vec3 control, glm::vec3 end) {
  const int count = static_cast<int>(_pointCount);
  std::vector<glm::vec3> path;
  path.reserve(count > 0 ? count : 0);
  for (int i = 1; i <= count; ++i) {
    // With 5 points t runs 0.2, 0.4 up to 1. The start is left out because DoAnim has already put
    // the object there.
    path.push_back(Bezier2(start, control, end, static_cast<float>(i) / _pointCount));
  }
  return path;
}

engine::Tween BezierTool::DoAnim(engine::Transform& tf, const engine::Transform& startTF,
                                 const engine::Transform& controlTF, const engine::Transform& endTF,
                                 float dt, std::function<void()> startCb,
                                 std::function<void()> cb) {
  tf.SetPosition(startTF.position());
  auto path = Bezier2Path(startTF.position(), controlTF.position(), endTF.position());
  engine::Tween tween =
      engine::Tweens::Path(tf, std::move(path), dt, engine::PathType::kLinear, kPathResolution)
          .SetEase(engine::Ease::InCubic);
  if (startCb) tween.OnStart(std::move(startCb));
  if (cb) tween.OnComplete(std::move(cb));
  return tween;
}

}  // namespace hemline::game
