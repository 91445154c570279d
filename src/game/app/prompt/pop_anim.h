#pragma once
// The pop a small box opens and shuts with: it grows from a little under its size with a slight
// overshoot, and shrinks away before it closes.

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/transform.h"

namespace hemline::game {

class PopAnim {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.18f;
  static constexpr float kSmallScale = 0.6f;

  void Play_Open(engine::Transform& target);
  // `done` runs once the box has shrunk, unless the box is gone by then.
  void Play_Close(engine::Transform& target, std::function<void()> done);

 private:
  // A new pop ends the one still running, so a box re-opened while shutting stays open.
  engine::Tween current_;
};

}  // namespace hemline::game
