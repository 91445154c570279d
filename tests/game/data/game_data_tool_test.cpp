/*
 * Checks the catalogue lookups and the level context built from them, with the tables and the
 * preference store that the DataTest fixture supplies. Lookups read the same store that Storage
 * writes, so a test steers them by saving through Storage first. InstallCatalogue has to run
 * before rows are expected, and one test asks both before and after it.
 */
#include "game/data/game_data_tool.h"

#include <set>

#include "data_fixture.h"
#include "game/data/custom_theme_data.h"

namespace hemline::game::testing {
namespace {

class GameDataToolTest : public DataTest {};

TEST_F(GameDataToolTest, AlbumRowsHoldThreePhotos) {
  // The counts cover an empty album, two exactly full rows and one photo over. With 7 photos, row
  // 2 holds only index 6 and row 3 lies past the end.
  for (int count : {0, 6, 7}) {
    prefs.DeleteAll();
    for (int i = 0; i < count; ++i) {
      PhotoItemData photo;
      photo.localPath = std::to_string(i);
      Storage::AddPhoto(photo);
    }
    auto row = [](int id) {
      std::string paths;
      for (const auto& p : GameDataTool::GetPhotoItemListByBarID(id)) paths += p.localPath;
      return paths;
    };
    EXPECT_EQ(row(0), count ? "012" : "") << count;
    EXPECT_EQ(row(1), count ? "345" : "") << count;
    EXPECT_EQ(row(2), count == 7 ? "6" : "") << count;
    EXPECT_EQ(row(3), "") << count;
  }
}

TEST_F(GameDataToolTest, MissingTablesGiveNone) {
  EXPECT_EQ(GameDataTool::GetDressData(kFreeShoes), nullptr);
  EXPECT_EQ(GameDataTool::GetThemeTaskID(1), -1);
  EXPECT_EQ(GameDataTool::GetIndexByID(kFreeShoes), -1);
  EXPECT_FALSE(GameDataTool::GetShopList("ShopList_All"));
  EXPECT_FALSE(GameDataTool::GetTypeCache(1));
  InstallCatalogue();  // a table loaded later is found
  EXPECT_NE(GameDataTool::GetDressData(kFreeShoes), nullptr);
  auto types = GameDataTool::GetTypeCache(1);
  ASSERT_TRUE(types);
  ASSERT_EQ(types->size(), 2u);
  EXPECT_EQ((*types)[0]->ID, GoodsType::Shoes);
  EXPECT_EQ((*types)[1], nullptr);  // Gloves has no category row
}

TEST_F(GameDataToolTest, SelectedLevelStartsAtTheSavedLevel) {
  Storage::SetCurrentPlayGameLevel(4);
  // Without a selection the getter falls back to the saved level; the reset drops the selection
  // rather than storing 4 in it.
  EXPECT_EQ(GameDataTool::Select_stage(), 4);
  GameDataTool::SetSelect_stage(2);
  EXPECT_EQ(GameDataTool::Select_stage(), 2);
  GameDataTool::ResetSelectStage();
  EXPECT_EQ(GameDataTool::Select_stage(), 4);
}

TEST_F(GameDataToolTest, ContextTilesLocksAndTrials) {
  InstallCatalogue();
  Storage::SetDressUpStep(1);
  auto context = CustomThemeData::Build(1, 1);
  ASSERT_EQ(context->shoplistCache.size(), 5u);
  EXPECT_EQ(context->levelData->ID, 1);
  EXPECT_EQ(context->GetCache(GoodsType::Shoes).size(), 3u);
  EXPECT_EQ(context->GetTypeList().size(), 2u);

  EXPECT_TRUE(context->GetIsShopListLock(1));
  Storage::SetItemUnlockForever(kDiamondShoes, true);  // the second dress only
  EXPECT_FALSE(context->GetIsShopListLock(1));
  EXPECT_FALSE(context->IsShoplistVaild(1));
  EXPECT_TRUE(context->GetIsShopListLock(99));

  // One unlocked dress lifted the lock but did not make the list valid; a trial does.
  Storage::SetSholistOnTrialTime(1);
  EXPECT_TRUE(context->IsShoplistOnTrail(1));
  EXPECT_TRUE(context->IsShoplistVaild(1));

  // A result of 0 must leave no new key behind; otherwise the result is the id that was unlocked.
  std::size_t keys = prefs.values().size();
  EXPECT_EQ(context->SetUnlockFirstDressInShopList(4), 0);
  EXPECT_EQ(prefs.values().size(), keys);
  EXPECT_EQ(context->SetUnlockFirstDressInShopList(2), kHair);
  EXPECT_FALSE(context->IsShoplistVaild(4));
}

TEST_F(GameDataToolTest, EachContextDrawsItsOwnTask) {
  InstallCatalogue();
  std::set<int> tasks;
  // If both tasks are equally likely, forty builds give only one of them about once in 2^39 runs.
  for (int i = 0; i < 40; ++i) tasks.insert(CustomThemeData::Build(1, 1)->themeTaskData->ID);
  EXPECT_EQ(tasks, (std::set<int>{11, 12}));
  auto missing = CustomThemeData::Build(1, 2);
  EXPECT_TRUE(missing->shoplistCache.empty());
  EXPECT_EQ(missing->themeTaskData, nullptr);
}

}  // namespace
}  // namespace hemline::game::testing
