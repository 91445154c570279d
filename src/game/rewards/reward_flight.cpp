#include "game/rewards/reward_flight.h"

#include "game/data/storage.h"

namespace hemline::game {

// Until the menu's flight is joined: credits at once.
void FlyReward(ItemID item, int count, engine::GameObject*, std::function<void()> done) {
  if (item == ItemID::Cash || item == ItemID::Diamond) Storage::Add_Item<int>(item, count);
  if (done) done();
}

void ShowWheelPrize(ItemID item, int count) { FlyReward(item, count); }

}  // namespace hemline::game
