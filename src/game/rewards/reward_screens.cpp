#include "game/app/start/screen_folders.h"

namespace hemline::game {

void RegisterRewardComponents() {}

std::span<const ScreenTemplate> RewardScreens() { return {}; }

}  // namespace hemline::game
