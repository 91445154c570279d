/*
 * Taps and sets three toggles that share a group and compares the events they report, in order.
 * Each listener writes its index and new state to journal_, so one list shows both who changed and
 * who was told first.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/ui_fixture.h"

namespace hemline::engine {
namespace {

class ToggleGroupTest : public testing::UiTest {
 protected:
  ToggleGroupTest() : group_(canvas_.AddComponent<ToggleGroup>()) {
    for (int i = 0; i < 3; ++i) {
      Image& face = Panel("tab" + std::to_string(i), canvas_, {i * 200.0f, 0, 150, 100});
      Toggle& toggle = face.gameObject().AddComponent<Toggle>();
      toggle.SetGroup(&group_);
      // The index is captured by value, as the loop variable is gone by the time an event arrives.
      toggle.onValueChanged.Add(
          [this, i](bool on) { journal_.Add(std::to_string(i) + (on ? " on" : " off")); });
      toggles_.push_back(&toggle);
    }
    // Set silently, so the journal is empty when a test begins.
    toggles_[0]->SetIsOnWithoutNotify(true);
  }

  ToggleGroup& group_;
  std::vector<Toggle*> toggles_;
};

TEST_F(ToggleGroupTest, SwitchesTheOldToggleOffBeforeReportingTheNewOneOn) {
  // The tabs start 200 apart and are 150 wide, so x = 250 hits the second one.
  Tap({250, 50});
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"0 off", "1 on"}));
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_TRUE(toggles_[1]->isOn());
}

TEST_F(ToggleGroupTest, TappingTheSelectedToggleReportsOnAgainWhenTheGroupCannotBeAllOff) {
  Tap({50, 50});
  // A tap reports even though the value did not change; setting the same value from code does not.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"0 on"}));
  EXPECT_TRUE(toggles_[0]->isOn());
}

TEST_F(ToggleGroupTest, TappingTheSelectedToggleSwitchesItOffWhenTheGroupAllowsIt) {
  group_.SetAllowSwitchOff(true);
  Tap({50, 50});
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"0 off"}));
  EXPECT_FALSE(group_.AnyTogglesOn());
}

TEST_F(ToggleGroupTest, SettingTheSameValueFromCodeReportsNothing) {
  toggles_[0]->SetIsOn(true);
  toggles_[1]->SetIsOn(false);
  // The last one on in a group that cannot be all off stays on, silently.
  toggles_[0]->SetIsOn(false);
  EXPECT_TRUE(journal_.lines.empty());
  EXPECT_TRUE(toggles_[0]->isOn());
  toggles_[2]->SetIsOn(true);
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"0 off", "2 on"}));
}

TEST_F(ToggleGroupTest, ADisabledToggleIgnoresTaps) {
  toggles_[1]->SetInteractable(false);
  Tap({250, 50});
  EXPECT_TRUE(journal_.lines.empty());
  EXPECT_TRUE(toggles_[0]->isOn());
}

}  // namespace
}  // namespace hemline::engine
