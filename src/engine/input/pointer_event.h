#pragma once
// What a pointer handler is told. Points are logical screen pixels, y up.

#include <glm/vec2.hpp>

#include "engine/core/handle.h"

namespace hemline::engine {

class GameObject;

struct PointerEvent {
  int pointer_id = 0;  // the finger; the mouse is finger 0
  glm::vec2 position{0};
  glm::vec2 press_position{0};
  glm::vec2 delta{0};   // movement since the last event of this finger
  glm::vec2 scroll{0};  // wheel movement; positive y scrolls content up
  bool dragging = false;
  // The object the pointer went down on (the hit element itself, not the handler).
  Handle<GameObject> pressed;
  // The object under the pointer now.
  Handle<GameObject> hovered;
};

}  // namespace hemline::engine
