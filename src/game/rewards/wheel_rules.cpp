/*
 * Sets up the wheel's board, picks the prize of a spin and moves the pity counter on. The board is
 * made to hold the forced prize before any spin, because a forced pick skips the draw from the
 * board.
 */
#include "game/rewards/wheel_rules.h"

#include <algorithm>

namespace hemline::game {

std::vector<const TurnTableData*> WheelBoardRows(const TurnTableConfig& table, int sectors) {
  std::vector<const TurnTableData*> rows = table.GetCache(sectors);
  const TurnTableData* forced = table.GetItemByID(kWheelPityPrizeId);
  if (!forced || rows.empty()) return rows;
  if (std::find(rows.begin(), rows.end(), forced) != rows.end()) return rows;
  // The forced prize is the table's first row, so it goes first to keep the table's order.
  rows.pop_back();
  rows.insert(rows.begin(), forced);
  return rows;
}

const TurnTableData* PickWheelPrize(const std::vector<const TurnTableData*>& board, int pity,
                                    const TurnTableConfig* table) {
  if (pity >= kWheelPityLimit && table) {
    if (const TurnTableData* forced = table->GetItemByID(kWheelPityPrizeId)) return forced;
  }
  return TurnTableConfig::RandItem(board);
}

int NextPityCount(int pity, int prizeId) {
  if (prizeId == kWheelPityPrizeId) return 0;
  // Misses count 0 to 5 and then stay at 5, so the sixth spin is the forced one.
  return std::min(pity + 1, kWheelPityLimit);
}

}  // namespace hemline::game
