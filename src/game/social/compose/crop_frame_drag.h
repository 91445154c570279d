#pragma once
// Relays the crop frame's pointer events to the new-post screen above it.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace hemline::game {

class CropFrameDrag : public engine::Component,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::PointerUpHandler {
 public:
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

  BOOST_DESCRIBE_CLASS(CropFrameDrag, (engine::Component), (), (), ())
};

}  // namespace hemline::game
