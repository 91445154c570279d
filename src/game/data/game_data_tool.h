#pragma once
// The entry to the tables that dress-up, contests and the album read most. Each answer comes from
// the loaded table (none, or -1, while that table is not loaded); the level selected on the map is
// held here too.

#include <optional>
#include <string_view>
#include <vector>

#include "game/data/catalogue_tables.h"
#include "game/data/config_tables.h"
#include "game/data/saved_records.h"

namespace hemline::game {

class GameDataTool {
 public:
  static const LevelData* GetLevelData(int levelid);
  static const ThemeData* GetThemeData(int themeid);
  // A random task id of the theme; -1 without the table, the theme or a task.
  static int GetThemeTaskID(int themeid);
  static const ThemeTaskData* GetThemeTaskData(int taskid);
  static std::optional<std::vector<const ShopListData*>> GetShopList(std::string_view tablename);
  static const TypeData* GetTypeData(GoodsType typeid_);
  // The theme's categories in its order; a category without a row gives a none entry.
  static std::optional<std::vector<const TypeData*>> GetTypeCache(int themeid);
  static std::optional<std::vector<const TypeData*>> GetDataListByOpenPrimpType(PrimpType type);
  static std::optional<std::vector<const TypeData*>> GetDataListByRole();
  static const DressData* GetDressData(int dressid);
  static int GetIndexByID(int dressid);
  static std::optional<std::vector<const DressData*>> GetUnlockDataListByType(GoodsType typeid_);
  static std::optional<std::vector<const DressData*>> GetDressDataListByType(GoodsType typeid_);
  static std::optional<std::vector<int>> GetAllPieceIdByUnLocal();
  static const PieceData* GetPieceData(int pieceid);

  // Copies of the default look; an empty look when the table is not loaded.
  static RoleBodyData GetDefaultRoleBodyData();
  static RoleBodyData GetDefaultRoleBodyData(float scale);
  static RoleBodyData GetDefaultRoleBodyData(const BodyIdMap& ids, const MaskSwitchMap& masks,
                                             float scale);
  static RoleBodyData GetDefaultRoleBodyData(const BodyIdMap& ids, const MaskSwitchMap& masks,
                                             float scale, PrimpType type);
  static RoleBodyData CloneRoleBodyData(const RoleBodyData& data);
  static void ResetRoleBodyData(RoleBodyData& data);

  // Album row `id`: at most three photos from 3 x id on.
  static std::vector<PhotoItemData> GetPhotoItemListByBarID(int id);

  // The level selected on the map; starts at the highest unlocked level.
  static int Select_stage();
  static void SetSelect_stage(int level);
  static void ResetSelectStage();
  // Forgets the selection, so the next read starts again from the saved level.
  static void Begin();
};

}  // namespace hemline::game
