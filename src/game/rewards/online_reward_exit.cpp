#include "game/rewards/online_reward_exit.h"

namespace hemline::game {

void LeaveRewardsForEditor() {}

}  // namespace hemline::game
