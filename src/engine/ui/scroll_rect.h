#pragma once
// A scrolling view: content larger than the viewport, moved by dragging and by the wheel. After a
// drag the content glides on and slows down (inertia); pulled past an end it stretches with
// growing resistance and springs back once let go (elastic), or stops at the ends (clamped).
// Normalised positions run from 0 (left, bottom) to 1 (right, top).

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/rect_transform.h"

namespace hemline::engine {

enum class MovementType {
  kUnrestricted,  // moves anywhere
  kElastic,       // may be pulled past the ends and springs back
  kClamped,       // stops at the ends
};
BOOST_DESCRIBE_ENUM(MovementType, kUnrestricted, kElastic, kClamped)

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  // Raised with the normalised position whenever the content moves.
  Event<glm::vec2> onValueChanged;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  // The visible area: the viewport when set, else the scroll view's own rectangle.
  RectTransform* viewport() const;

  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
  MovementType movementType() const { return movement_type_; }
  void SetMovementType(MovementType type) { movement_type_ = type; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on);
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0); }

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Bounds {
    Rect view;     // the viewport in its own space
    Rect content;  // the content in the viewport's space, at least as large as the view
  };
  Bounds MeasureBounds() const;
  // How far the content must move to be back inside its ends, if it moved by `delta`.
  glm::vec2 OffsetBeyondEnds(const Bounds& bounds, glm::vec2 delta) const;
  glm::vec2 ContentPosition() const;
  void MoveContentTo(glm::vec2 position);
  void SetNormalizedOn(int axis, float value);
  bool Moves(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_type_ = MovementType::kElastic;
  float elasticity_ = 0.1f;  // how long the spring back takes, roughly, in seconds
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;  // the share of the speed left after a second of gliding
  float scroll_sensitivity_ = 60;     // pixels per step of the wheel

  glm::vec2 velocity_{0};
  bool dragging_ = false;
  bool wheel_scrolling_ = false;
  glm::vec2 drag_start_pointer_{0};
  glm::vec2 drag_start_content_{0};
  glm::vec2 previous_position_{0};
  bool has_previous_ = false;

 public:
  BOOST_DESCRIBE_CLASS(ScrollRect, (Component), (), (),
                       (content_, viewport_, horizontal_, vertical_, movement_type_, elasticity_,
                        inertia_, deceleration_rate_, scroll_sensitivity_))
};

// Moves `current` towards `target` like a critically damped spring; `speed` carries between calls.
float SmoothDamp(float current, float target, float& speed, float smooth_time, float dt);
// How far content pulled `overshoot` past an end is shown to move, for a view `view_size` long.
float RubberDelta(float overshoot, float view_size);

}  // namespace hemline::engine
