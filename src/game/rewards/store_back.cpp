#include "game/rewards/store_back.h"

namespace hemline::game {

bool StoreOpenedFromPostFlow() { return false; }
void InstallPostFlowBack() {}
void PostFlowSecondBack() {}

}  // namespace hemline::game
