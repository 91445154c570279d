/*
 * Works out grants and countdowns for outfit sets from storage and its arguments, keeping no state
 * of its own. UnlockNextTwo has to run before RestartSetClock, which checks whether the set is now
 * complete.
 */
#include "game/rewards/online_reward_rules.h"

#include <algorithm>

#include "game/data/game_data_tool.h"
#include "game/data/storage.h"

namespace hemline::game {

void DressLookWithSet(RoleBodyData& look, const std::vector<int>& dressIds) {
  BodyIdMap& worn = look.dicBodyID();
  for (int id : dressIds) {
    const DressData* dress = GameDataTool::GetDressData(id);
    if (dress && worn.Contains(dress->GoodsTy)) worn[dress->GoodsTy] = id;
  }
}

int UnlockedCount(const std::vector<int>& dressIds) {
  return static_cast<int>(std::count_if(dressIds.begin(), dressIds.end(),
                                        [](int id) { return Storage::GetIsItemUnlock(id); }));
}

// With 5 items and 2 unlocked, entries 2 and 3 are marked; with 4 unlocked, only entry 4 is, since
// i stops at count.
std::vector<bool> NextItemsToWin(int count, int unlocked) {
  std::vector<bool> next(std::max(count, 0), false);
  for (int i = unlocked; i < unlocked + kItemsPerGrant && i < count; ++i)
    if (i >= 0) next[i] = true;
  return next;
}

// A 600-second wait begun at 1000 leaves 200 at 1400, and 0 from 1600 on.
int SecondsToFreeGrant(const OnlineRewardData& set, std::int64_t unlockTime, std::int64_t now) {
  const std::int64_t elapsed = now - unlockTime;
  const std::int64_t left = set.EachCountDownTime - elapsed;
  return left > 0 ? static_cast<int>(left) : 0;
}

// With one locked item left, the pair is its id and 0.
std::pair<int, int> UnlockNextTwo(const std::vector<int>& dressIds) {
  int won[kItemsPerGrant] = {0, 0};
  int taken = 0;
  for (int id : dressIds) {
    if (taken == kItemsPerGrant) break;
    if (Storage::GetIsItemUnlock(id)) continue;
    Storage::SetItemUnlockForever(id, true);
    won[taken++] = id;
  }
  return {won[0], won[1]};
}

void RestartSetClock(int setId, std::int64_t now) {
  int restarted = setId;
  if (Storage::GetOnlineRewardItemAllUnlock(setId)) {
    restarted = Storage::GetCurOnlineRewardID();
    // Id 0 means no set is left whose clock could start.
    if (restarted == 0) return;
  }
  OnlineRewardItemData state = Storage::GetOnlineReward(restarted);
  state.UnlockTime = now;
  Storage::SetOnlineReward(state);
}

}  // namespace hemline::game
