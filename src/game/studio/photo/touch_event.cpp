/*
 * Forwards each pointer event to the delegate set for it, passing the same event by reference; an
 * event whose delegate is empty is dropped.
 */
#include "game/studio/photo/touch_event.h"

namespace hemline::game {

void TouchEvent::OnPointerDown(engine::PointerEvent& event) {
  if (PointDownEvent) PointDownEvent(event);
}
void TouchEvent::OnPointerUp(engine::PointerEvent& event) {
  if (pointUpEvent) pointUpEvent(event);
}
void TouchEvent::OnDrag(engine::PointerEvent& event) {
  if (pointDragEvent) pointDragEvent(event);
}
void TouchEvent::OnPointerClick(engine::PointerEvent& event) {
  if (pointClickEvent) pointClickEvent(event);
}

}  // namespace hemline::game
