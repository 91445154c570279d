#pragma once
// The contest context: the level, theme, brief and shop-list tiles that dress-up and the contest
// screens read while a contest or a free dress-up runs. Global::CTD holds the current one, replaced
// whole, never edited.

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/catalogue_tables.h"
#include "game/data/config_tables.h"

namespace hemline::game {

struct CustomThemeData {
  const LevelData* levelData = nullptr;
  const ThemeData* themeData = nullptr;
  const ThemeTaskData* themeTaskData = nullptr;  // drawn at random when built
  std::vector<const ShopListData*> shoplistCache;

  // A context for `level` and `themeid`: a random brief of the theme and the tiles of
  // `shoplist`, or of the theme's own list when `shoplist` is empty.
  static std::shared_ptr<const CustomThemeData> Build(int level, int themeid,
                                                      std::string_view shoplist = {});

  // The offered tiles of one category, in list order.
  std::vector<const ShopListData*> GetCache(GoodsType type) const;
  const ShopListData* GetData(int shopid) const;
  // Locked unless one of the tile's dresses passes the unlock rule.
  bool GetIsShopListLock(int id) const;
  // Unlocks the tile's first dress for ever and returns its id; 0 when there is none.
  int SetUnlockFirstDressInShopList(int id) const;
  // A trial runs, or the tile's first dress is unlocked.
  bool IsShoplistVaild(int shoplistid) const;
  bool IsShoplistOnTrail(int shoplistid) const;
  // The categories that count for the theme.
  const std::vector<GoodsType>& GetTypeList() const;
  bool IsDressUnlock(int dressid) const;
};

}  // namespace hemline::game
