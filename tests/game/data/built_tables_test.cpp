// Loads every table the asset build wrote, as the loading screen does.

#include <algorithm>
#include <filesystem>

#include "data_fixture.h"
#include "engine/render/asset_index.h"
#include "game/data/table_loader.h"

namespace hemline::game::testing {
namespace {

class BuiltTablesTest : public DataTest {};

TEST_F(BuiltTablesTest, EveryBuiltTableLoads) {
  std::filesystem::path root = HEMLINE_ASSET_DIR;
  if (!std::filesystem::exists(root / "index" / "tables.json"))
    GTEST_SKIP() << "the assets are not built";
  int loaded = LoadBuiltTables(render::AssetIndex::Load(root));
  ASSERT_EQ(Global::config_datas.size(), kTableLoadOrder.size());
  // The wardrobe's five tables come from the art build, when it has run.
  bool wardrobe = std::filesystem::exists(root / "index" / "wardrobe.json");
  EXPECT_EQ(loaded, wardrobe ? 19 : 14);
  const auto* texts = Global::GetData<LanguageConfig>();
  ASSERT_NE(texts, nullptr);
  for (const auto& row : texts->data_cache) EXPECT_EQ(row.lang_cache.size(), 11u) << row.code;
  Global::langID = LangID::日文;
  EXPECT_NE(texts->Get_Text("10037"), "NA");
  ASSERT_NE(Global::GetData<LevelConfig>(), nullptr);
  EXPECT_NE(Global::GetData<LevelConfig>()->GetData(1), nullptr);
  EXPECT_NE(GameDataTool::GetThemeData(999), nullptr);
  EXPECT_NE(Global::GetData<TurnTableConfig>()->GetItemByID(1), nullptr);
  EXPECT_EQ(Global::GetData<HeadConfig>()->headSpriteAtlas.sprites.size(), 128u);
  if (!wardrobe) return;
  // The contest and post dress-ups find their shop lists, and the online sets wear real dresses.
  // Every theme dresses from an existing shop list that offers each category the theme counts.
  for (const auto& theme : Global::GetData<ThemeConfig>()->data_cache) {
    auto tiles = GameDataTool::GetShopList(theme.ShopListName);
    ASSERT_TRUE(tiles) << theme.ShopListName;
    for (GoodsType type : theme.IncludeType) {
      bool offered = std::any_of(tiles->begin(), tiles->end(),
                                 [&](const ShopListData* tile) { return tile->GoodsTy == type; });
      EXPECT_TRUE(offered) << "theme " << theme.ID << " counts " << EnumName(type);
    }
  }
  for (const auto& set : Global::GetData<OnlineRewardConfig>()->data_cache)
    for (int dress : set.ListContainID)
      EXPECT_NE(GameDataTool::GetDressData(dress), nullptr) << dress;
  EXPECT_NE(GameDataTool::GetDefaultRoleBodyData().dicBodyID().Get(GoodsType::Body), 0);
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
