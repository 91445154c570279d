#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterSocialComponents() {}

std::span<const ScreenTemplate> SocialScreens() { return {}; }

}  // namespace hemline::game
