#pragma once
// The one way the picture screens ask for the storage permission: the action runs at once when it
// is granted already, or once the player grants it. A player who refused for good is told, in a
// one-button message box, where to allow it; one who refused this time is left alone.

#include <functional>

#include "platform/owner.h"

namespace hemline::game {

inline constexpr const char* kTextStorageNeeded = "10079";  // "needs storage access..."
inline constexpr const char* kTextGotIt = "10058";          // "Got it"

// Runs `action` once writing pictures is allowed. `owner` ends a pending answer with its screen.
void WithStoragePermission(std::function<void()> action,
                           platform::Owner owner = platform::Owner::Forever());

}  // namespace hemline::game
