/*
 * Works out each frame which look a control should have, and fades its tint and scale towards it.
 * Pointer events only set pressed_; OnUpdate compares the wanted look with the current goal,
 * restarts the fade when they differ, and ApplyLook blends the two. Enabling and disabling reset
 * the look without a fade.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hemline::engine {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(groupsAbove());
}

const std::vector<CanvasGroup*>& Selectable::groupsAbove() const {
  // Asked every frame by every control: the walk up the parents is kept until a group comes or
  // goes or the tree is rearranged.
  const std::uint64_t version = CanvasGroup::placementVersion();
  // groups_known_ covers the first call, when the stored version of 0 could match by chance.
  if (!groups_known_ || groups_version_ != version) {
    groups_above_ = CanvasGroup::GroupsAbove(gameObject());
    groups_version_ = version;
    groups_known_ = true;
  }
  return groups_above_;
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* set = target_graphic_.Get()) return set;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }

void Selectable::OnEnable() {
  // Shown at rest straight away: a control never fades in from the look it had when it was
  // switched off.
  pressed_ = false;
  from_tint_ = to_tint_ = IsInteractable() ? Color::White() : kDisabledTint;
  from_scale_ = to_scale_ = 1;
  look_time_ = fade_duration_;
  ApplyLook(1);
}

void Selectable::OnDisable() {
  pressed_ = false;
  // Divides out only the control's own factor, so a scale set by others on the transform survives.
  if (shown_scale_ != 1) {
    Transform& own = transform();
    own.SetLocalScale(own.localScale() / shown_scale_);
    shown_scale_ = 1;
  }
  if (Graphic* graphic = targetGraphic()) graphic->SetTint(Color::White());
}

void Selectable::OnUpdate() {
  const bool enabled_now = IsInteractable();
  const Color tint = !enabled_now ? kDisabledTint : pressed_ ? kPressedTint : Color::White();
  const float scale = pressed_ && enabled_now ? pressed_scale_ : 1.0f;
  // A change halfway through a fade starts from the tint and scale now on show, so the look
  // doesn't jump.
  if (!(tint == to_tint_) || scale != to_scale_) {
    Graphic* graphic = targetGraphic();
    from_tint_ = graphic ? graphic->tint() : Color::White();
    from_scale_ = shown_scale_;
    to_tint_ = tint;
    to_scale_ = scale;
    look_time_ = 0;
  }
  if (look_time_ >= fade_duration_) return;
  look_time_ += Time::UnscaledDeltaTime();
  ApplyLook(fade_duration_ > 0 ? std::min(1.0f, look_time_ / fade_duration_) : 1.0f);
}

void Selectable::ApplyLook(float progress) {
  if (Graphic* graphic = targetGraphic()) graphic->SetTint(Lerp(from_tint_, to_tint_, progress));
  const float scale = from_scale_ + (to_scale_ - from_scale_) * progress;
  if (scale != shown_scale_ && shown_scale_ != 0) {
    Transform& own = transform();
    // Scales by the ratio to the factor already applied: an object at 2 goes to 1.9 when pressed
    // at 0.95, and back to 2. A shown factor of 0 would divide by zero.
    own.SetLocalScale(own.localScale() * (scale / shown_scale_));
    shown_scale_ = scale;
  }
}

void Button::OnPointerClick(PointerEvent&) { Click(); }

void Button::Click() {
  if (IsInteractable()) onClick();
}

}  // namespace hemline::engine
