/*
 * Looks the SendNewDataView up afresh for each event; where none is found, the event is dropped.
 */
#include "game/social/compose/crop_frame_drag.h"

#include "engine/scene/game_object.h"
#include "game/social/compose/send_new_data_view.h"

namespace hemline::game {

void CropFrameDrag::OnBeginDrag(engine::PointerEvent& event) {
  if (auto* screen = gameObject().GetComponentInParent<SendNewDataView>()) {
    // The same event goes to both calls: OnDragStart must see it before OnDragImage treats it as
    // the first move.
    screen->OnDragStart(event);
    screen->OnDragImage(event);
  }
}

void CropFrameDrag::OnDrag(engine::PointerEvent& event) {
  if (auto* screen = gameObject().GetComponentInParent<SendNewDataView>())
    screen->OnDragImage(event);
}

void CropFrameDrag::OnPointerUp(engine::PointerEvent& event) {
  if (auto* screen = gameObject().GetComponentInParent<SendNewDataView>()) screen->OnDragUp(event);
}

}  // namespace hemline::game
