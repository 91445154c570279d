#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterContestComponents() {}

std::span<const ScreenTemplate> ContestScreens() { return {}; }

}  // namespace hemline::game
