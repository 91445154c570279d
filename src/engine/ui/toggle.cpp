/*
 * Keeps a toggle's value, its check graphic and its group in step. Changes from taps and from code
 * meet in Set, which may refuse to switch off, and has the group switch the others off before the
 * new value is stored and reported. Toggles are in the group's list only while enabled, so a
 * disabled one is neither counted as on nor switched off by the rest.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace hemline::engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  ToggleGroup* owner = group_.Get();
  // With A alone on, SetIsOn(false) on A ends here and reports nothing. With A and B both on, B
  // can still go off, which OnStart relies on.
  if (!on && owner && !owner->allowSwitchOff() && isActiveAndEnabled() &&
      owner->FirstActiveToggle() == this && owner->ActiveToggles().size() == 1) {
    // The last toggle on in a group that may not be all off stays on.
    return;
  }
  if (on && owner) owner->SwitchOthersOff(*this, notify);
  is_on_ = on;
  ShowCheck();
  if (notify) onValueChanged(is_on_);
}

void Toggle::Click() {
  if (!IsInteractable()) return;
  ToggleGroup* owner = group_.Get();
  if (is_on_ && owner && !owner->allowSwitchOff()) {
    onValueChanged(true);
    return;
  }
  SetIsOn(!is_on_);
}

void Toggle::OnPointerClick(PointerEvent&) { Click(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = Handle<ToggleGroup>(group);
  if (group && isActiveAndEnabled()) {
    group->Register(*this);
    if (is_on_) group->SwitchOthersOff(*this, true);
  }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  check_graphic_ = Handle<Graphic>(graphic);
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* check = check_graphic_.Get()) check->gameObject().SetActive(is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* owner = group_.Get()) owner->Register(*this);
  ShowCheck();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* owner = group_.Get()) owner->Unregister(*this);
}

void ToggleGroup::Register(Toggle& toggle) {
  const Handle<Toggle> handle(&toggle);
  if (std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end()) {
    toggles_.push_back(handle);
  }
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, Handle<Toggle>(&toggle)); }

void ToggleGroup::SwitchOthersOff(Toggle& on, bool notify) {
  // Walks a copy, because a handler run by onValueChanged may enable, disable or regroup toggles
  // and so change toggles_ during the loop.
  for (const Handle<Toggle>& handle : std::vector<Handle<Toggle>>(toggles_)) {
    Toggle* other = handle.Get();
    if (!other || other == &on || !other->is_on_) continue;
    // Written directly, since Set would refuse in a group that may not be all off: the new toggle
    // is not on yet, so this one can still be the only one on.
    other->is_on_ = false;
    other->ShowCheck();
    if (notify) other->onValueChanged(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Handle<Toggle>& handle : toggles_) {
    if (Toggle* toggle = handle.Get(); toggle && toggle->isOn()) on.push_back(toggle);
  }
  return on;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
  const std::vector<Toggle*> on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::OnStart() {
  // Only one toggle of a group can be on: of several that a template left on, the first stays.
  const std::vector<Toggle*> on = ActiveToggles();
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

}  // namespace hemline::engine
