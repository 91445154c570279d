#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterComposeComponents() {}

std::span<const ScreenTemplate> ComposeScreens() { return {}; }

}  // namespace hemline::game
