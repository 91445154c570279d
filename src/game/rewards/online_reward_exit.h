#pragma once
// Leaving the online rewards for the dress-up editor, on the player's current saved look.

namespace hemline::game {

// Closes the screen that showed the online rewards (the home stop or the dress-up screen),
// then opens the dress-up screen to edit the current saved look.
void LeaveRewardsForEditor();

}  // namespace hemline::game
