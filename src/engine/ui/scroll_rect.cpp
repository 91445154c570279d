/*
 * Drags, wheel steps and setters move the content through its anchored position; one late update
 * then springs, glides and raises onValueChanged. Limit checks start from MeasureBounds, which
 * puts the content in the viewport's space, and OffsetBeyondEnds, which gives the correction to
 * add. velocity_ is built up in OnLateUpdate while dragging_ is set and spent there once it is
 * cleared, so the drag handlers and the late update have to agree on that flag.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/time/time.h"

namespace hemline::engine {
namespace {

// Below this speed (pixels a second) gliding and springing stop.
constexpr float kRestSpeed = 1;
// Wheel scrolling springs back this much faster than a released drag.
constexpr float kWheelSpringFactor = 3;

}  // namespace

// A polynomial stands in for the exponential decay, so a long frame shrinks the gap instead of
// blowing it up. The floor on smooth_time keeps omega finite. Pass back the speed the last call
// left, or the motion jerks.
float SmoothDamp(float current, float target, float& speed, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

// Resistance grows with the pull: in a view 1000 long, 100 past the end shows as about 52 and 1000
// as about 355, nearing but not passing 1000. The sign of the overshoot is kept.
float RubberDelta(float overshoot, float view_size) {
  if (view_size <= 0) return 0;
  const float stretch = 1 - 1 / (std::abs(overshoot) * 0.55f / view_size + 1);
  return stretch * view_size * (overshoot < 0 ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* set = viewport_.Get()) return set;
  return rectTransform();
}
void ScrollRect::SetInertia(bool on) {
  inertia_ = on;
  if (!on) StopMovement();
}

ScrollRect::Bounds ScrollRect::MeasureBounds() const {
  Bounds bounds;
  const RectTransform* view = viewport();
  const RectTransform* moved = content();
  if (!view || !moved) return bounds;
  bounds.view = view->rect();
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : moved->GetWorldCorners()) {
    const glm::vec2 local(view->InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  // Content smaller than the view counts as the view's size, grown about its pivot.
  const glm::vec2 size = high - low;
  // With 300 missing in height and a pivot y of 1, low drops by 300 and high stays, so short
  // content hangs from its top. Once padded, the content cannot have both ends inside the view at
  // once.
  const glm::vec2 short_by = glm::max(bounds.view.size() - size, glm::vec2(0));
  low -= short_by * moved->pivot();
  high += short_by * (glm::vec2(1) - moved->pivot());
  bounds.content = {low.x, low.y, high.x - low.x, high.y - low.y};
  return bounds;
}

// For a view from 0 to 100 and content from -50 to 150, a delta of 70 puts the low end at 20, so
// the offset is -20. Axes that don't scroll give 0.
glm::vec2 ScrollRect::OffsetBeyondEnds(const Bounds& bounds, glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movement_type_ == MovementType::kUnrestricted) return offset;
  const glm::vec2 low = bounds.content.min() + delta;
  const glm::vec2 high = bounds.content.max() + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Moves(axis)) continue;
    if (low[axis] > bounds.view.min()[axis]) {
      offset[axis] = bounds.view.min()[axis] - low[axis];
    } else if (high[axis] < bounds.view.max()[axis]) {
      offset[axis] = bounds.view.max()[axis] - high[axis];
    }
  }
  // Along y the top end wins: a short list rests at its top.
  if (Moves(1) && high.y < bounds.view.max().y) offset.y = bounds.view.max().y - high.y;
  return offset;
}

glm::vec2 ScrollRect::ContentPosition() const {
  const RectTransform* moved = content();
  return moved ? moved->anchoredPosition() : glm::vec2(0);
}

void ScrollRect::MoveContentTo(glm::vec2 position) {
  RectTransform* moved = content();
  if (!moved) return;
  glm::vec2 now = moved->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) moved->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  const RectTransform* view = viewport();
  if (!view || !content() || !isActiveAndEnabled()) return;
  // A touch catches gliding content. OnDrag works from the pointer and content positions noted
  // here, not from step to step, so the clamping or stretch of one event doesn't build up in the
  // next.
  StopMovement();
  dragging_ = true;
  drag_start_pointer_ = view->ScreenToLocalPoint(event.position);
  drag_start_content_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
  const RectTransform* view = viewport();
  if (!dragging_ || !view || !content()) return;
  const glm::vec2 pointer = view->ScreenToLocalPoint(event.position);
  glm::vec2 position = drag_start_content_ + (pointer - drag_start_pointer_);
  const Bounds bounds = MeasureBounds();
  const glm::vec2 offset = OffsetBeyondEnds(bounds, position - ContentPosition());
  position += offset;
  if (movement_type_ == MovementType::kElastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // position already sits at the end here. For a pull 100 past it in a view 1000 long, offset
      // is -100 and RubberDelta about -52, so subtracting leaves the content 52 past.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], bounds.view.size()[axis]);
    }
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& event) {
  if (!content() || !isActiveAndEnabled()) return;
  glm::vec2 delta = event.scroll;
  // A single wheel scrolls whichever way the view moves.
  if (vertical_ && !horizontal_ && delta.y == 0) delta.y = -delta.x;
  if (horizontal_ && !vertical_ && delta.x == 0) delta.x = -delta.y;
  delta *= scroll_sensitivity_;
  glm::vec2 position = ContentPosition() + glm::vec2(-delta.x, delta.y);
  if (movement_type_ == MovementType::kClamped || movement_type_ == MovementType::kElastic) {
    // The wheel never pulls past an end.
    position += OffsetBeyondEnds(MeasureBounds(), position - ContentPosition());
  }
  wheel_scrolling_ = true;
  MoveContentTo(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  if (!content()) return;
  const float dt = Time::UnscaledDeltaTime();
  const Bounds bounds = MeasureBounds();
  const glm::vec2 offset = OffsetBeyondEnds(bounds, glm::vec2(0));
  glm::vec2 position = ContentPosition();
  if (!dragging_ && dt > 0 && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_type_ == MovementType::kElastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        const float smooth = elasticity_ / (wheel_scrolling_ ? kWheelSpringFactor : 1);
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
        velocity_[axis] = std::abs(speed) < kRestSpeed ? 0 : speed;
      } else if (inertia_) {
        // Raising the rate to dt keeps the slowdown independent of frame rate: at 0.135, two
        // frames of half a second each keep about 0.367 of the speed, together 0.135.
        velocity_[axis] *= std::pow(deceleration_rate_, dt);
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_type_ == MovementType::kClamped) {
      position += OffsetBeyondEnds(bounds, position - ContentPosition());
    }
    MoveContentTo(position);
  }
  const glm::vec2 now = ContentPosition();
  if (dragging_ && inertia_ && dt > 0 && has_previous_) {
    const glm::vec2 speed = (now - previous_position_) / dt;
    // A frame of 0.02 s moves velocity_ a fifth of the way to the measured speed; from 0.1 s up it
    // takes it whole. A finger held still before release lets the speed drain away, so the content
    // isn't flung.
    velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10);
  }
  if (!dragging_ && velocity_ == glm::vec2(0)) wheel_scrolling_ = false;
  // The first pass only records the position. Comparing positions also catches moves made by
  // setters, and since now was read before the event, a listener's own move is reported on the
  // next pass.
  if (!has_previous_ || now != previous_position_) {
    if (has_previous_) onValueChanged(normalizedPosition());
    previous_position_ = now;
    has_previous_ = true;
  }
}

glm::vec2 ScrollRect::normalizedPosition() const {
  const Bounds bounds = MeasureBounds();
  glm::vec2 result(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
    const float past = bounds.view.min()[axis] - bounds.content.min()[axis];
    if (hidden <= 0) {
      result[axis] = past > 0 ? 1.0f : 0.0f;
    } else {
      // With a view of 400 and content of 1000, 600 is hidden, and a low edge 150 outside the view
      // gives 0.25. Content stretched past an end gives less than 0 or more than 1.
      result[axis] = past / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}

// Works normalizedPosition backwards to find where the low edge belongs. The axis switches and
// movement type are not consulted, and value is not clamped.
void ScrollRect::SetNormalizedOn(int axis, float value) {
  RectTransform* moved = content();
  if (!moved) return;
  const Bounds bounds = MeasureBounds();
  const float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
  const float wanted_min = bounds.view.min()[axis] - value * hidden;
  const float delta = wanted_min - bounds.content.min()[axis];
  if (std::abs(delta) < 0.01f) return;
  glm::vec2 anchored = moved->anchoredPosition();
  anchored[axis] += delta;
  moved->SetAnchoredPosition(anchored);
  velocity_ = glm::vec2(0);
}

}  // namespace hemline::engine
