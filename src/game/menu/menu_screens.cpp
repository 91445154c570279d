#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterMenuComponents() {}

std::span<const ScreenTemplate> MenuScreens() { return {}; }

}  // namespace hemline::game
