#pragma once
// The lucky wheel's rules, apart from its screen: which rows go on the board, which prize a spin
// pays, and the pity counter that forces the first prize after five spins without it.

#include <vector>

#include "game/data/config_tables.h"

namespace hemline::game {

// The prize the pity counter forces, and the count at which it does.
inline constexpr int kWheelPityPrizeId = 1;
inline constexpr int kWheelPityLimit = 5;

// `sectors` rows drawn for the board, in table order. The forced prize is always among them, so a
// spin that the counter forces always has a sector to stop on.
std::vector<const TurnTableData*> WheelBoardRows(const TurnTableConfig& table, int sectors);
// The prize of one spin: drawn by weight from the board, or the forced prize once the counter has
// reached its limit. None when nothing can be drawn.
const TurnTableData* PickWheelPrize(const std::vector<const TurnTableData*>& board, int pity,
                                    const TurnTableConfig* table);
// The counter after a spin that paid `prizeId`.
int NextPityCount(int pity, int prizeId);

}  // namespace hemline::game
