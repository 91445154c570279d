#pragma once
// What the game shows that the random player steers by: which screens are open, what a tap would
// reach, whether the city map takes taps, and what the tutorial points at while one of its steps
// holds the screen. Read from the scene, changing nothing.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_walker.h"
#include "game/data/enums.h"

namespace hemline::playtest {

// The open screens' names, back to front.
nlohmann::ordered_json OpenViews();

// Every control a tap would reach now: its name (as `tap` takes it) and the point to tap.
nlohmann::ordered_json TapTargets();

// Whether a tap would reach a control of the city map: the map is in front and takes taps.
bool MapTakesTaps();

// The controls a tap would reach at what the tutorial points at: the guide's OK button while she
// talks, else the step's target showing through the overlay's hole, with the gesture the step
// asks for. A step that points at a whole bar offers each of its controls.
struct GuidedControls {
  std::vector<engine::TapTarget> controls;
  game::GuideType gesture = game::GuideType::Click;
};
// None when no step holds the screen, or when no tap would reach what it points at.
std::optional<GuidedControls> WhatTheTutorialPointsAt();

// Where the tutorial overlay stands, for a failure's message: " (tutorial NAME at step N)", or
// nothing while no tutorial is open.
std::string TutorialStep();

}  // namespace hemline::playtest
