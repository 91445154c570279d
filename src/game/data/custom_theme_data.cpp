/*
 * Gathers the table rows for one contest and answers questions about its shop-list tiles. Build
 * fetches the rows through GameDataTool; the query methods then find a tile by id with GetData and
 * ask Storage for its unlock or trial state. No unlock state is kept here.
 */
#include "game/data/custom_theme_data.h"

#include "game/data/game_data_tool.h"
#include "game/data/storage.h"

namespace hemline::game {

std::shared_ptr<const CustomThemeData> CustomThemeData::Build(int level, int themeid,
                                                              std::string_view shoplist) {
  auto context = std::make_shared<CustomThemeData>();
  context->levelData = GameDataTool::GetLevelData(level);
  context->themeData = GameDataTool::GetThemeData(themeid);
  // Without a theme row the brief stays null and the tile list empty, even when a shoplist was
  // passed.
  if (context->themeData) {
    context->themeTaskData =
        GameDataTool::GetThemeTaskData(GameDataTool::GetThemeTaskID(context->themeData->ID));
    std::string_view list = shoplist.empty() ? context->themeData->ShopListName : shoplist;
    if (auto tiles = GameDataTool::GetShopList(list)) context->shoplistCache = std::move(*tiles);
  }
  return context;
}

std::vector<const ShopListData*> CustomThemeData::GetCache(GoodsType type) const {
  std::vector<const ShopListData*> tiles;
  for (const auto* tile : shoplistCache)
    if (tile->GoodsTy == type && tile->IsOpen) tiles.push_back(tile);
  return tiles;
}

const ShopListData* CustomThemeData::GetData(int shopid) const {
  for (const auto* tile : shoplistCache)
    if (tile->ID == shopid) return tile;
  return nullptr;
}

bool CustomThemeData::GetIsShopListLock(int id) const {
  const auto* tile = GetData(id);
  // An unknown id counts as locked, as does a tile without dresses.
  if (!tile) return true;
  for (int dress : tile->ListDressID)
    if (Storage::GetIsItemUnlock(dress)) return false;
  return true;
}

int CustomThemeData::SetUnlockFirstDressInShopList(int id) const {
  const auto* tile = GetData(id);
  if (!tile || tile->ListDressID.empty()) return 0;
  Storage::SetItemUnlockForever(tile->ListDressID.front(), true);
  return tile->ListDressID.front();
}

bool CustomThemeData::IsShoplistVaild(int shoplistid) const {
  const auto* tile = GetData(shoplistid);
  if (!tile || tile->ListDressID.empty()) return false;
  // A running trial is enough; otherwise only the first dress counts. With dresses {5, 9} and only
  // 9 unlocked, this gives false although GetIsShopListLock also gives false.
  if (IsShoplistOnTrail(shoplistid)) return true;
  return Storage::GetIsItemUnlock(tile->ListDressID.front());
}

bool CustomThemeData::IsShoplistOnTrail(int shoplistid) const {
  return !Storage::GetSholistOnTrialTime(shoplistid).empty();
}

const std::vector<GoodsType>& CustomThemeData::GetTypeList() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::vector<GoodsType> kNone;
  return themeData ? themeData->IncludeType : kNone;
}

bool CustomThemeData::IsDressUnlock(int dressid) const { return Storage::GetIsItemUnlock(dressid); }

}  // namespace hemline::game
