#pragma once
// Whether a sliding bar (the dress-up screen's category bars, the menu's top and bottom bars) is
// shown or hidden.

namespace hemline::game {

enum class BarShowStute : int {  // "Stute": the state, as the callers spell it
  Show = 1,
  Hide = 2,
};

}  // namespace hemline::game
