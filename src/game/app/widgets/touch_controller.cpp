/*
 * Turns two touches into a rotation and a scale step, comparing them with the pair stored by the
 * previous Step. Frames without exactly two touches leave that pair as it was.
 */
#include "game/app/widgets/touch_controller.h"

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace hemline::game {

void TouchController::OnUpdate() {
  if (engine::GameObject* frame = gameObject().Find("seleK")) frame->SetActive(true);
  if (engine::Input::TouchCount() != 2) return;
  Step(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
}

void TouchController::Step(const engine::Touch& first, const engine::Touch& second) {
  engine::Transform& tf = transform();
  glm::vec3 angles = tf.localEulerAngles();
  // Only the first finger's horizontal movement turns the object.
  angles.z += first.delta.x;
  tf.SetLocalEulerAngles(angles);
  // When the second finger has just landed, the stored pair belongs to an earlier gesture and
  // would make the scale jump.
  if (second.phase != engine::Touch::Phase::kBegan) {
    const float now = glm::distance(first.position, second.position);
    const float before = glm::distance(oldTouch1.position, oldTouch2.position);
    const float s = (now - before) / kPixelsPerScale;
    const glm::vec3 scale = tf.localScale() + glm::vec3(s);
    const auto inside = [this](float v) { return v > minScale && v < maxScale; };
    // Limits are exclusive and a step beyond them is dropped, not clamped: fingers moving from 200
    // to 250 pixels apart add 0.5, so 1 becomes 1.5 but 4.8 stays 4.8.
    if (inside(scale.x) && inside(scale.y) && inside(scale.z)) tf.SetLocalScale(scale);
  }
  oldTouch1 = first;
  oldTouch2 = second;
}

}  // namespace hemline::game
