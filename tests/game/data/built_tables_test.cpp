// Loads every table the asset build wrote, as the loading screen does.

#include <filesystem>

#include "data_fixture.h"
#include "game/data/table_loader.h"

namespace hemline::game::testing {
namespace {

class BuiltTablesTest : public DataTest {};

TEST_F(BuiltTablesTest, EveryBuiltTableLoads) {
  std::filesystem::path root = HEMLINE_ASSET_DIR;
  if (!std::filesystem::exists(root / "index" / "tables.json"))
    GTEST_SKIP() << "the assets are not built";
  int loaded = LoadBuiltTables(root);
  ASSERT_EQ(Global::config_datas.size(), kTableLoadOrder.size());
  // The wardrobe's tables come from the art build; every other table must be there.
  const auto* texts = Global::GetData<LanguageConfig>();
  ASSERT_NE(texts, nullptr);
  EXPECT_GE(loaded, 14);
  for (const auto& row : texts->data_cache) EXPECT_EQ(row.lang_cache.size(), 11u) << row.code;
  Global::langID = LangID::日文;
  EXPECT_NE(texts->Get_Text("10037"), "NA");
  ASSERT_NE(Global::GetData<LevelConfig>(), nullptr);
  EXPECT_NE(Global::GetData<LevelConfig>()->GetData(1), nullptr);
  EXPECT_NE(GameDataTool::GetThemeData(999), nullptr);
  EXPECT_NE(Global::GetData<TurnTableConfig>()->GetItemByID(1), nullptr);
  EXPECT_EQ(Global::GetData<HeadConfig>()->headSpriteAtlas.sprites.size(), 128u);
}

TEST_F(BuiltTablesTest, ABrokenTableNamesTheField) {
  auto load = LoadTable("LevelConfig", R"({"data_cache":[{"ID":1},{"ID":"two"}]})");
  EXPECT_EQ(load.table, nullptr);
  EXPECT_NE(load.error.find("data_cache[1].ID"), std::string::npos) << load.error;
  load = LoadTable("ThemeConfig", R"({"data_cache":[{"IncludeType":["Shoes","Boots"]}]})");
  EXPECT_NE(load.error.find("Boots"), std::string::npos) << load.error;
  load = LoadTable("ThemeConfig", R"({"data_cache":[{"ID":3,"IncludeType":["Shoes","Hair"]}]})");
  ASSERT_NE(load.table, nullptr);
  auto* themes = static_cast<ThemeConfig*>(load.table.get());
  EXPECT_EQ(themes->data_cache[0].IncludeType[1], GoodsType::Hair);
}

}  // namespace
}  // namespace hemline::game::testing
