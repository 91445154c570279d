#pragma once
// Leaving the online rewards for the dress-up editor, on the player's current saved look.

namespace hemline::game {

// Where the player left from: a complete set's card, or the try-on panel.
enum class EditorExit { kCard, kTryOnPanel };

// Closes what the rewards were shown over (from a card: the home stop when it is the screen
// showing, else the dress-up screen; from the panel: the home stop), then opens the dress-up
// screen to edit the current saved look. From a card, nothing happens when no screen shows.
void LeaveRewardsForEditor(EditorExit from);

}  // namespace hemline::game
