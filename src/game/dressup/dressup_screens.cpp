#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterDressUpComponents() {}

std::span<const ScreenTemplate> DressUpScreens() { return {}; }

}  // namespace hemline::game
