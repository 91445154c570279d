#pragma once
// Relays the pointer events of one interface object to whoever set the matching delegate, so a
// sticker and its handles can be pressed and dragged without deriving from the input interfaces.

#include <functional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace hemline::game {

// A listener of one pointer event; the event's screen `position` is what stickers use.
using delePED = std::function<void(engine::PointerEvent&)>;

class TouchEvent : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::DragHandler,
                   public engine::PointerClickHandler {
 public:
  delePED PointDownEvent;
  delePED pointUpEvent;
  delePED pointDragEvent;
  delePED pointClickEvent;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

  BOOST_DESCRIBE_CLASS(TouchEvent, (engine::Component), (), (), ())
};

}  // namespace hemline::game
