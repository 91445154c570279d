#pragma once
// Registers the widgets, effects and scene extras by class name, so templates can carry them.
// Call once before loading templates; calling again changes nothing.

namespace hemline::game {

void RegisterWidgetComponents();

}  // namespace hemline::game
