#pragma once
// Tells the player when the game's progress cannot be saved (a full disk, say). The saves keep the
// last state that was written whole and the game goes on trying every frame; the player hears of
// it once per stretch of failures, in a one-button message box, as soon as a screen can show one.

namespace hemline::game {

inline constexpr const char* kTextSaveFailed = "26471";    // "could not save ... storage is full"
inline constexpr const char* kTextSaveFailedOk = "10058";  // "Got it"

// Called after each frame's save with whether it was written.
void FollowSaving(bool saved);

}  // namespace hemline::game
