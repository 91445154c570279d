#pragma once
// Controls that respond to touches. A control shows whether it is pressed or disabled by tinting
// its target graphic (the graphic on its own object unless set) and by shrinking a little while
// pressed; both ease in over fadeDuration. Canvas groups above can switch a whole panel's
// controls off without changing each one's own interactable flag.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace hemline::engine {

class CanvasGroup;
class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Interactable, and allowed by every canvas group above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  // The graphic that shows the control's state.
  Graphic* targetGraphic() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  // How far through the change from one look to the next, 0 to 1.
  void ApplyLook(float progress);
  // The canvas groups on this object and above, nearest first.
  const std::vector<CanvasGroup*>& groupsAbove() const;

  bool interactable_ = true;
  Handle<Graphic> target_graphic_;
  float pressed_scale_ = 0.95f;
  float fade_duration_ = 0.1f;

  bool pressed_ = false;
  Color from_tint_;
  Color to_tint_;
  float from_scale_ = 1;
  float to_scale_ = 1;
  float shown_scale_ = 1;
  float look_time_ = 1;  // seconds into the current change
  mutable std::vector<CanvasGroup*> groups_above_;
  mutable std::uint64_t groups_version_ = 0;
  mutable bool groups_known_ = false;

 public:
  BOOST_DESCRIBE_CLASS(Selectable, (Component), (), (),
                       (interactable_, target_graphic_, pressed_scale_, fade_duration_))
};

// Raises onClick when tapped (pressed and released on it without a drag) while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEvent& event) override;
  // What a tap does, from code (playtest, tutorials): clicks when interactable.
  void Click();

  BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

}  // namespace hemline::engine
