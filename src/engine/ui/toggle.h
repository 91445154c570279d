#pragma once
// On/off controls and groups of them (tabs, category bars, the menu's bottom bar).
//
// A toggle reports each change of its value through onValueChanged; setting it from code to the
// value it already has reports nothing. In a group, switching one on first switches the one that
// was on off (reported first), then reports the new one on. When the group may not be all off,
// tapping the toggle that is on keeps it on and reports on again, which screens use to act on a
// second tap of the current tab.

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace hemline::engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  // Reports the change, when it is one.
  void SetIsOn(bool on);
  // Changes the value without reporting it (restoring a saved state).
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  // The graphic shown while on (a tick, a highlight).
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEvent& event) override;
  // What a tap does, from code.
  void Click();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheck();

  bool is_on_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> check_graphic_;

 public:
  BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (), (), (is_on_, group_, check_graphic_))
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool on) { allow_switch_off_ = on; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The toggle that is on, or nullptr.
  Toggle* FirstActiveToggle() const;

 protected:
  void OnStart() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // A toggle of the group is being switched on: the others go off first.
  void SwitchOthersOff(Toggle& on, bool notify);

  bool allow_switch_off_ = false;
  std::vector<Handle<Toggle>> toggles_;

 public:
  BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (), (), (allow_switch_off_))
};

}  // namespace hemline::engine
