/*
 * Turns queued pointer reports into handler calls and per-frame touch state. The public entry
 * points only append to a queue; Process ages last frame's touches, then plays the queue in
 * arrival order. A down records a press for its pointer, and later moves and the up work from that
 * record, so a drag stays with the object chosen at the down even when the finger leaves it. Hit
 * testing gathers the scene into a sorted HitScene and asks it for the object under the point.
 */
#include "engine/input/input_dispatcher.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/input/collider_2d.h"
#include "engine/input/hit_target.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"

namespace hemline::engine {
namespace {

// The nearest object from start up through its ancestors with an enabled Handler.
template <class Handler>
GameObject* HandlerObject(GameObject* start) {
  // A disabled handler does not stop the climb: the search goes on to the parent. The handler
  // interfaces do not derive from Component, hence the dynamic_cast, and a handler that is not a
  // component is skipped.
  for (GameObject* object = start; object; object = object->parent()) {
    for (Handler* handler : object->GetComponents<Handler>()) {
      auto* component = dynamic_cast<Component*>(handler);
      if (component && component->isActiveAndEnabled()) return object;
    }
  }
  return nullptr;
}

// Calls every enabled Handler of the object; false when it has none.
template <class Handler, class Call>
bool Send(GameObject* object, Call call) {
  // Null is accepted, so callers can pass the result of HandlerObject or Handle::Get without a
  // check.
  if (!object) return false;
  bool sent = false;
  for (Handler* handler : object->GetComponents<Handler>()) {
    auto* component = dynamic_cast<Component*>(handler);
    if (!component || !component->isActiveAndEnabled()) continue;
    call(*handler);
    sent = true;
  }
  return sent;
}

}  // namespace

void InputDispatcher::PointerDown(int pointer, glm::vec2 position) {
  reports_.push_back({Report::Kind::kDown, pointer, position, {}});
}
void InputDispatcher::PointerMove(int pointer, glm::vec2 position) {
  reports_.push_back({Report::Kind::kMove, pointer, position, {}});
}
void InputDispatcher::PointerUp(int pointer, glm::vec2 position) {
  reports_.push_back({Report::Kind::kUp, pointer, position, {}});
}
void InputDispatcher::Scroll(glm::vec2 position, glm::vec2 delta) {
  reports_.push_back({Report::Kind::kScroll, 0, position, delta});
}

// The scene holds raw pointers, so it must not outlive the objects it was gathered from.
HitScene HitScene::Gather() {
  HitScene scene;
  Scenes::ForEachObject(false, [&](GameObject& object) {
    for (HitTarget* target : object.GetComponents<HitTarget>()) {
      auto* component = dynamic_cast<Component*>(target);
      if (component && component->enabled() && target->IsHitTarget())
        scene.targets_.push_back({&object, target, target->DrawOrder()});
    }
    for (Collider2D* collider : object.GetComponents<Collider2D>())
      if (collider->enabled()) scene.colliders_.push_back({&object, collider});
  });
  // Top-most first, so that the first target a point hits is the one it reaches. Equal orders:
  // the later in the tree is drawn later, so it is on top.
  std::reverse(scene.targets_.begin(), scene.targets_.end());
  // For example, A, B, C with orders 5, 7, 7 were reversed to C, B, A, and the sort must be stable
  // to keep C ahead of B.
  std::stable_sort(scene.targets_.begin(), scene.targets_.end(),
                   [](const Hit& a, const Hit& b) { return a.order > b.order; });
  return scene;
}

GameObject* HitScene::At(glm::vec2 screen) const {
  for (const Hit& hit : targets_)
    if (hit.target->HitTest(screen)) return hit.object;
  // Else a world collider under the main camera; the last in the tree wins.
  Camera* camera = Camera::Main();
  if (!camera || colliders_.empty()) return nullptr;
  const glm::vec2 world(camera->ScreenToWorldPoint(glm::vec3(screen, 0)));
  GameObject* hit = nullptr;
  for (const Collide& collide : colliders_)
    if (collide.collider->OverlapPoint(world)) hit = collide.object;
  return hit;
}

// Gathers afresh on each call, so a report sees what handlers of earlier reports in the same frame
// have changed.
GameObject* InputDispatcher::Raycast(glm::vec2 screen) const {
  return HitScene::Gather().At(screen);
}

void InputDispatcher::Process() {
  // Must come before the reports: ageing afterwards would wipe the phases and deltas that this
  // frame's code is meant to read.
  AgeTouches();
  std::vector<Report> reports;
  // Reports queued by a handler during the loop land in the emptied queue and wait for the next
  // Process, so the vector being walked never changes.
  reports.swap(reports_);
  for (const Report& report : reports) {
    switch (report.kind) {
      case Report::Kind::kDown:
        Down(report);
        break;
      case Report::Kind::kMove:
        Move(report);
        break;
      case Report::Kind::kUp:
        Up(report);
        break;
      case Report::Kind::kScroll:
        SendScroll(report);
        break;
    }
  }
}

void InputDispatcher::AgeTouches() {
  // An ended touch stays readable for the frame in which it ended and is dropped at the start of
  // the next.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::kEnded; });
  for (Touch& touch : touches_) {
    touch.phase = Touch::Phase::kStationary;
    touch.delta = glm::vec2(0);
  }
}

// The result points into touches_, so adding or erasing a touch invalidates it.
Touch* InputDispatcher::FindTouch(int pointer) {
  auto found = std::find_if(touches_.begin(), touches_.end(),
                            [pointer](const Touch& touch) { return touch.id == pointer; });
  return found == touches_.end() ? nullptr : &*found;
}

void InputDispatcher::Down(const Report& report) {
  pointer_position_ = report.position;
  if (Touch* touch = FindTouch(report.pointer)) {
    touch->position = report.position;
  } else {
    touches_.push_back({report.pointer, report.position, {}, Touch::Phase::kBegan});
  }
  Press& press = presses_[report.pointer];
  // Resets what a press of the same pointer left behind if its up never arrived.
  press = Press{};
  PointerEvent& event = press.event;
  event.pointer_id = report.pointer;
  event.position = event.press_position = report.position;
  GameObject* hit = Raycast(report.position);
  event.pressed = event.hovered = hit;
  GameObject* down = HandlerObject<PointerDownHandler>(hit);
  Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
  // The click goes to whoever would take it, even without a down handler.
  press.press_handler = down ? down : HandlerObject<PointerClickHandler>(hit);
  // Looked up separately from the press handler, so a press can belong to a child while the drag
  // goes to an ancestor.
  press.drag_handler = HandlerObject<DragHandler>(hit);
}

void InputDispatcher::Move(const Report& report) {
  pointer_position_ = report.position;
  if (Touch* touch = FindTouch(report.pointer)) {
    // Adds up over the frame, unlike the event's delta: moves from x 10 to 13 to 18 give the touch
    // 8 and the events 3, then 5.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = Touch::Phase::kMoved;
  }
  auto found = presses_.find(report.pointer);
  // A pointer that is not pressed updates the position but sends no events.
  if (found == presses_.end()) return;
  Press& press = found->second;
  PointerEvent& event = press.event;
  event.delta = report.position - event.position;
  event.position = report.position;
  // Measured from the press position, not the last one, so many small steps add up; exactly 16
  // pixels already counts.
  if (!event.dragging && glm::distance(report.position, event.press_position) >= kDragThreshold) {
    // The click is lost even when nothing can be dragged, and moving back does not restore it.
    press.eligible_for_click = false;
    if (GameObject* drag = press.drag_handler.Get()) {
      event.dragging = true;
      Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
    }
  }
  if (event.dragging) {
    // The move that starts a drag sends OnBeginDrag and then OnDrag with the same event.
    Send<DragHandler>(press.drag_handler.Get(), [&](DragHandler& h) { h.OnDrag(event); });
  }
}

void InputDispatcher::Up(const Report& report) {
  pointer_position_ = report.position;
  if (Touch* touch = FindTouch(report.pointer)) {
    touch->position = report.position;
    touch->phase = Touch::Phase::kEnded;
  }
  auto found = presses_.find(report.pointer);
  if (found == presses_.end()) return;
  // Copied out and erased first, so the press is already over when handlers run and the event does
  // not depend on the map entry.
  Press press = found->second;
  presses_.erase(found);
  PointerEvent& event = press.event;
  event.delta = report.position - event.position;
  event.position = report.position;
  GameObject* hit = Raycast(report.position);
  event.hovered = hit;
  GameObject* pressed = press.press_handler.Get();
  Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  GameObject* clicked = HandlerObject<PointerClickHandler>(hit);
  // The release must lead to the same object that took the press: sliding from one button to its
  // neighbour within the threshold clicks neither.
  if (press.eligible_for_click && clicked && clicked == pressed) {
    Send<PointerClickHandler>(clicked, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  }
  if (event.dragging) {
    Send<EndDragHandler>(press.drag_handler.Get(), [&](EndDragHandler& h) { h.OnEndDrag(event); });
  }
}

// The wheel touches neither the stored pointer position nor any press.
void InputDispatcher::SendScroll(const Report& report) {
  PointerEvent event;
  event.position = event.press_position = report.position;
  event.scroll = report.delta;
  GameObject* hit = Raycast(report.position);
  event.hovered = hit;
  Send<ScrollHandler>(HandlerObject<ScrollHandler>(hit),
                      [&](ScrollHandler& h) { h.OnScroll(event); });
}

int Input::TouchCount() { return static_cast<int>(Engine::Current().input().touches().size()); }
const Touch& Input::GetTouch(int index) {
  // An index out of range throws std::out_of_range, a negative one too, since it converts to a
  // huge size_t.
  return Engine::Current().input().touches().at(static_cast<std::size_t>(index));
}
glm::vec2 Input::PointerPosition() { return Engine::Current().input().pointerPosition(); }

}  // namespace hemline::engine
