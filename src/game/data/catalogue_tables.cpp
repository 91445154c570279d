/*
 * Answers queries on the type, shop, piece, dress and default-look tables by scanning rows in
 * table order, with FirstRow for a single row and MatchingRows for a list. Results point at the
 * tables' own rows, so they hold only while those rows stay in place. Shop queries first pick a
 * list by its name and then scan inside it. The default-look builders instead return a new look by
 * value, and the two longest overloads each extend the next shorter one.
 */
#include "game/data/catalogue_tables.h"

#include "game/data/row_scan.h"
#include "game/data/storage.h"

namespace hemline::game {

const TypeData* TypeConfig::GetDataByID(GoodsType type) const {
  return FirstRow(data_cache, [&](const TypeData& r) { return r.ID == type; });
}

std::vector<const TypeData*> TypeConfig::GetDataListByRole() const {
  return MatchingRows(data_cache, [](const TypeData& r) {
    return r.PrimpTy == PrimpType::DressUp || r.PrimpTy == PrimpType::MakeUp;
  });
}

// Closed types are left out here, while GetDataListByPrimpType runs the same match and keeps them.
std::vector<const TypeData*> TypeConfig::GetDataListByOpenPrimpType(PrimpType ptype) const {
  return MatchingRows(data_cache,
                      [&](const TypeData& r) { return r.PrimpTy == ptype && r.IsOpen; });
}

std::vector<const TypeData*> TypeConfig::GetDataListByPrimpType(PrimpType ptype) const {
  return MatchingRows(data_cache, [&](const TypeData& r) { return r.PrimpTy == ptype; });
}

// BackGround and Body are dropped even when they are open and belong to `ptype`.
std::vector<const TypeData*> TypeConfig::GetDataListByDrawingBook(PrimpType ptype) const {
  return MatchingRows(data_cache, [&](const TypeData& r) {
    return r.PrimpTy == ptype && r.IsOpen && r.ID != GoodsType::BackGround &&
           r.ID != GoodsType::Body;
  });
}

const ShopList* ShopListConfig::FindList(std::string_view tablename) const {
  return FirstRow(shoplist_cache, [&](const ShopList& r) { return r.name == tablename; });
}

std::optional<std::vector<const ShopListData*>> ShopListConfig::GetShopListByName(
    std::string_view tablename) const {
  const auto* list = FindList(tablename);
  // An unknown list name gives nullopt, whereas a known list without rows gives an empty vector,
  // so callers can tell the two apart.
  if (!list) return std::nullopt;
  // The test accepts each row, so closed rows are returned as well, unlike in GetShopList.
  return MatchingRows(list->datacache, [](const ShopListData&) { return true; });
}

std::optional<std::vector<const ShopListData*>> ShopListConfig::GetShopList(
    std::string_view tablename, GoodsType type) const {
  const auto* list = FindList(tablename);
  if (!list) return std::nullopt;
  return MatchingRows(list->datacache,
                      [&](const ShopListData& r) { return r.GoodsTy == type && r.IsOpen; });
}

// Matches on the ID alone, so a closed row is still found; the overload that takes a type also
// demands IsOpen.
const ShopListData* ShopListConfig::GetShopData(std::string_view tablename, int shopid) const {
  const auto* list = FindList(tablename);
  if (!list) return nullptr;
  return FirstRow(list->datacache, [&](const ShopListData& r) { return r.ID == shopid; });
}

const ShopListData* ShopListConfig::GetShopData(std::string_view tablename, GoodsType type,
                                                int shopid) const {
  const auto* list = FindList(tablename);
  if (!list) return nullptr;
  return FirstRow(list->datacache, [&](const ShopListData& r) {
    return r.GoodsTy == type && r.IsOpen && r.ID == shopid;
  });
}

const PieceData* PieceConfig::GetDataByID(int id) const {
  return FirstRow(data_cache, [&](const PieceData& r) { return r.ID == id; });
}

const DressData* DressConfig::GetDataByID(int id) const {
  return FirstRow(data_cache, [&](const DressData& r) { return r.ID == id; });
}

std::vector<const DressData*> DressConfig::GetDataListByType(GoodsType gtype) const {
  return MatchingRows(data_cache, [&](const DressData& r) { return r.GoodsTy == gtype; });
}

// Gives the dress's position among the rows of its own category, not in the whole table. With rows
// 10 (category A), 20 (B) and 30 (A), ID 30 gives 1. The order matches GetDataListByType, so the
// result can index that list.
int DressConfig::GetIndexByID(int id) const {
  if (id < 0) return -1;
  const auto* dress = GetDataByID(id);
  if (!dress) return -1;
  auto rows = GetDataListByType(dress->GoodsTy);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->ID == id) return static_cast<int>(i);
  return -1;
}

// The unlock state comes from Storage on each call, so a list fetched earlier does not pick up
// later unlocks.
std::vector<const DressData*> DressConfig::GetUnlockDataListByType(GoodsType gty) const {
  return MatchingRows(data_cache, [&](const DressData& r) {
    return r.GoodsTy == gty && Storage::GetIsItemUnlock(r.ID);
  });
}

std::vector<int> DressConfig::GetAllPieceIdByUnLocal() const {
  std::vector<int> pieces;
  for (const auto& row : data_cache) {
    if (row.IsLocalRes) continue;
    // Ids of 0 or below are skipped as no piece. A piece shared by several dresses is added once
    // for each, so the result may hold duplicates.
    for (int piece : row.ContainPieceID)
      if (piece > 0) pieces.push_back(piece);
  }
  return pieces;
}

RoleBodyData RoleBodyConfig::GetDefaultData() const { return RoleBodyData(default_data); }

RoleBodyData RoleBodyConfig::GetDefaultData(float scale) const {
  RoleBodyData look(default_data);
  look.scale = scale;
  return look;
}

RoleBodyData RoleBodyConfig::GetDefaultData(const BodyIdMap& ids,
                                            const MaskSwitchMap& masks) const {
  RoleBodyData look(default_data);
  look.SetDicBodyID(ids);
  look.SetDicMaskSwitch(masks);
  return look;
}

RoleBodyData RoleBodyConfig::GetDefaultData(const BodyIdMap& ids, const MaskSwitchMap& masks,
                                            float scale) const {
  // The dictionaries are set by the shorter overload, which leaves only the scale to fill in here.
  RoleBodyData look = GetDefaultData(ids, masks);
  look.scale = scale;
  return look;
}

RoleBodyData RoleBodyConfig::GetDefaultData(const BodyIdMap& ids, const MaskSwitchMap& masks,
                                            float scale, PrimpType type) const {
  RoleBodyData look = GetDefaultData(ids, masks, scale);
  look.primpType = type;
  return look;
}

// Restores just the two dictionaries from the default look; this method assigns neither scale nor
// primpType.
void RoleBodyConfig::ResetData(RoleBodyData& data) const {
  data.SetDicBodyID(default_data.dicBodyID());
  data.SetDicMaskSwitch(default_data.dicMaskSwitch());
}

}  // namespace hemline::game
