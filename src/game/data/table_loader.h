#pragma once
// Reading the built tables. Each table is a JSON file whose members are the table class's fields
// and whose enumerations are member names.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/table_asset.h"

namespace hemline::render {
class AssetIndex;
}

namespace hemline::game {

// The nineteen tables in the order the loading screen loads them.
inline constexpr std::array<std::string_view, 19> kTableLoadOrder = {
    "LanguageConfig", "ItemConfig",         "LevelConfig",     "ThemeConfig", "ThemeTaskConfig",
    "TypeConfig",     "ShopListConfig",     "PieceConfig",     "DressConfig", "RoleBodyConfig",
    "GirlNameConfig", "OnlineRewardConfig", "EveryTaskConfig", "StoreConfig", "TurnTableConfig",
    "HeadConfig",     "CityIconConfig",     "VipStoreConfig",  "GuideConfig"};

struct TableLoad {
  std::unique_ptr<TableAsset> table;  // none when the text does not fit the class
  std::string error;                  // why, naming the field
};

// The table of class `class_name` read from its JSON text.
TableLoad LoadTable(std::string_view class_name, std::string_view json_text);

// Loads the nineteen tables of the asset index, in load order, into Global::config_datas. A table
// that is missing or does not load is logged and leaves an empty entry. Returns the number loaded.
int LoadBuiltTables(const render::AssetIndex& index);

}  // namespace hemline::game
