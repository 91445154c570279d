#pragma once
// The rules of the outfit sets, apart from their screens: what a grant unlocks, when the next
// free grant comes, which items are highlighted as next, and whose clock a grant restarts.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/config_tables.h"
#include "game/data/role_body_data.h"

namespace hemline::game {

// Items handed out by one grant.
inline constexpr int kItemsPerGrant = 2;

// Puts each item of the set that has a dress row into its category's slot of `look`, where the
// look has a slot for that category.
void DressLookWithSet(RoleBodyData& look, const std::vector<int>& dressIds);
// How many of the items are unlocked.
int UnlockedCount(const std::vector<int>& dressIds);
// Per item of a set of `count` with `unlocked` items won: whether it is one of the next grant's.
std::vector<bool> NextItemsToWin(int count, int unlocked);
// Seconds until the set's free grant, from a clock started at `unlockTime` (0 or less: ready).
int SecondsToFreeGrant(const OnlineRewardData& set, std::int64_t unlockTime, std::int64_t now);
// Unlocks for good the first two locked items, in the set's order; their ids, 0 for none.
std::pair<int, int> UnlockNextTwo(const std::vector<int>& dressIds);
// After a grant that restarts the clock: a set now complete starts the first incomplete set's
// clock (when one is left); a set still incomplete starts its own again.
void RestartSetClock(int setId, std::int64_t now);

}  // namespace hemline::game
