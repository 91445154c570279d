#pragma once
// Pointer input for one engine. The platform side reports fingers (the mouse is finger 0, its
// wheel scrolls) between frames; at the start of each frame the dispatcher sends them to the
// handlers (pointer_handlers.h) of what they hit: the top-most interface element, else a world
// collider under the main camera. Moving a pressed finger past the drag threshold starts a drag,
// which cancels the click.

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"

namespace hemline::engine {

class GameObject;
class HitTarget;
class Collider2D;

// What a tap can hit in the frame as it stands, gathered once so that many points can be tested
// against it without walking the scenes again; it answers as Raycast would while nothing changes.
class HitScene {
 public:
  static HitScene Gather();
  // The object a tap at this point would reach, or nullptr.
  GameObject* At(glm::vec2 screen) const;

 private:
  struct Hit {
    GameObject* object;
    HitTarget* target;
    std::int64_t order;  // its drawing order
  };
  struct Collide {
    GameObject* object;
    Collider2D* collider;
  };
  std::vector<Hit> targets_;        // enabled hit targets, the top-most first
  std::vector<Collide> colliders_;  // enabled world colliders, in tree order
};

// One finger as the frame sees it, for code that reads touches directly (pinching).
struct Touch {
  enum class Phase { kBegan, kMoved, kStationary, kEnded };
  int id = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // since the last frame
  Phase phase = Phase::kBegan;
};

class InputDispatcher {
 public:
  // Logical pixels a pressed finger may wander before it counts as dragging.
  static constexpr float kDragThreshold = 16;

  void PointerDown(int pointer, glm::vec2 position);
  void PointerMove(int pointer, glm::vec2 position);
  void PointerUp(int pointer, glm::vec2 position);
  void Scroll(glm::vec2 position, glm::vec2 delta);

  // Sends what was reported since the last frame; the frame loop calls this first.
  void Process();

  // The object a tap at this point would reach (the hit element, before bubbling), or nullptr.
  GameObject* Raycast(glm::vec2 screen) const;

  const std::vector<Touch>& touches() const { return touches_; }
  glm::vec2 pointerPosition() const { return pointer_position_; }

 private:
  struct Report {
    enum class Kind { kDown, kMove, kUp, kScroll };
    Kind kind;
    int pointer;
    glm::vec2 position;
    glm::vec2 delta;
  };
  struct Press {
    PointerEvent event;
    Handle<GameObject> press_handler;  // got the down (or would get the click)
    Handle<GameObject> drag_handler;
    bool eligible_for_click = true;
  };

  void Down(const Report& report);
  void Move(const Report& report);
  void Up(const Report& report);
  void SendScroll(const Report& report);
  void AgeTouches();
  Touch* FindTouch(int pointer);

  std::vector<Report> reports_;
  std::map<int, Press> presses_;
  std::vector<Touch> touches_;
  glm::vec2 pointer_position_{0};
};

// Touches and the pointer of the running engine.
class Input {
 public:
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static glm::vec2 PointerPosition();
};

}  // namespace hemline::engine
