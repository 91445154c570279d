#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterPhotoComponents() {}

std::span<const ScreenTemplate> PhotoScreens() { return {}; }

}  // namespace hemline::game
