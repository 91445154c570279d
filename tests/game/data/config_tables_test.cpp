/*
 * Tests the lookups and random draws of the smaller tables: texts, wheel, balloons, daily tasks,
 * items, names, avatars, VIP rewards, themes and guide steps. Each test fills a table of its own
 * by hand and calls it directly, so none has to be installed in Global. Some results still depend
 * on shared state, namely the language in Global and the player's avatar in Storage. Random draws
 * are checked either by a rule that holds for each draw or by counts over many draws with a wide
 * margin.
 */
#include "game/data/config_tables.h"

#include <map>

#include "data_fixture.h"

namespace hemline::game::testing {
namespace {

class ConfigTablesTest : public DataTest {};

TEST_F(ConfigTablesTest, TextsComeFromTheLanguageColumn) {
  LanguageConfig texts;
  std::vector<std::string> row(kLanguageCount);
  // Each text names its own column, so "t2" shows that column 2 was read and "t9" column 9.
  for (int i = 0; i < kLanguageCount; ++i) row[i] = "t" + std::to_string(i);
  // The repeated code 10037 shows that the first row wins. Row 10038 has just three columns, so
  // French, column 9, lies past its end and the text comes from column 2.
  texts.data_cache = {{"10037", row}, {"10037", {"second"}}, {"10038", {"zh", "", "Cancel"}}};
  EXPECT_EQ(texts.Get_Text(""), "NA");
  EXPECT_EQ(texts.Get_Text("99999"), "NA");
  EXPECT_EQ(texts.Get_Text("10037"), "t2");
  Global::langID = LangID::法文;
  EXPECT_EQ(texts.Get_Text("10037"), "t9");
  // A missing translation falls back to English.
  EXPECT_EQ(texts.Get_Text("10038"), "Cancel");
}

TEST_F(ConfigTablesTest, WeightedDrawsGiveEachRowItsWeight) {
  TurnTableConfig wheel;
  wheel.data_cache = {{.productid = 1, .weight = 1},
                      {.productid = 2, .weight = 1},
                      {.productid = 3, .weight = 0},
                      {.productid = 4, .weight = 2}};
  // Asking for 8 rows of a table of 4 gives the 4 there are, including the one with weight 0.
  auto all = wheel.GetCache(8);
  ASSERT_EQ(all.size(), 4u);
  std::map<int, int> wins;
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) ++wins[TurnTableConfig::RandItem(all)->productid];
  // The weights add up to 4, so weight 1 should win about 10000 of 40000 draws and weight 2 about
  // 20000. The margin of 800 is at least eight standard deviations, so chance alone practically
  // never fails the test.
  EXPECT_NEAR(wins[1], kDraws / 4, kDraws / 50);
  EXPECT_NEAR(wins[2], kDraws / 4, kDraws / 50);
  EXPECT_EQ(wins[3], 0);
  EXPECT_NEAR(wins[4], kDraws / 2, kDraws / 50);
  // An empty list gives null, so callers have to check before they use the row.
  EXPECT_EQ(TurnTableConfig::RandItem({}), nullptr);

  BalloonConfig balloons;
  balloons.data_cache = {{ItemID::Cash, 1, 1}, {ItemID::Gold, 1, 1}};
  std::map<ItemID, int> picked;
  for (int i = 0; i < kDraws; ++i) ++picked[balloons.GetRandData()->_itemId];
  EXPECT_NEAR(picked[ItemID::Gold], kDraws / 2, kDraws / 50);
}

TEST_F(ConfigTablesTest, RandomSubsetsKeepTableOrder) {
  EveryTaskConfig tasks;
  for (int id = 1; id <= 5; ++id)
    tasks.task_cache.push_back({.taskdid = static_cast<EveryTaskID>(id)});
  for (int round = 0; round < 50; ++round) {
    auto drawn = tasks.RandTasks();
    ASSERT_EQ(drawn.size(), 3u);
    // Strictly rising ids prove two things at once: no task is drawn twice, and the table's order
    // survives the draw.
    EXPECT_LT(drawn[0]->taskdid, drawn[1]->taskdid);
    EXPECT_LT(drawn[1]->taskdid, drawn[2]->taskdid);
  }
  tasks.task_cache.resize(3);
  auto three = tasks.RandTasks();
  ASSERT_EQ(three.size(), 3u);
  // Comparing addresses shows that the draw hands out pointers into the table. They are good only
  // as long as the table's vector isn't changed.
  EXPECT_EQ(three[0], &tasks.task_cache[0]);
  EXPECT_EQ(three[2], &tasks.task_cache[2]);

  // The row marked 总计 is kept out of the ordinary rewards and is the one that RandTotalReward can
  // return; without it that call gives null.
  tasks.reward_cache = {
      {.rewardid = 1}, {.rewardid = 2, .rewardtype = EveryTaskRewardType::总计}, {.rewardid = 3}};
  auto rewards = tasks.RandRewards();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[1]->rewardid, 3);
  EXPECT_EQ(tasks.RandTotalReward()->rewardid, 2);
  tasks.reward_cache.erase(tasks.reward_cache.begin() + 1);
  EXPECT_EQ(tasks.RandTotalReward(), nullptr);
}

TEST_F(ConfigTablesTest, ItemsSortStablyByOrder) {
  ItemConfig items;
  // Gold and BoxKey share order 1, Cash and Diamond order 2, and each pair keeps its table order.
  // Star has the lowest order but another type, so it is filtered out.
  items.data_cache = {{ItemID::Cash, "", "", ItemType::resource, 2},
                      {ItemID::Gold, "", "", ItemType::resource, 1},
                      {ItemID::Star, "", "", ItemType::other, 0},
                      {ItemID::Diamond, "", "", ItemType::resource, 2},
                      {ItemID::BoxKey, "", "", ItemType::resource, 1}};
  auto sorted = items.GetItems(ItemType::resource);
  std::vector<ItemID> ids;
  for (const auto* item : sorted) ids.push_back(item->_itemId);
  EXPECT_EQ(ids, (std::vector{ItemID::Gold, ItemID::BoxKey, ItemID::Cash, ItemID::Diamond}));
  EXPECT_EQ(items.GetItem(ItemID::Star), &items.data_cache[2]);
  EXPECT_EQ(items.GetItem(ItemID::NoAD), nullptr);
}

TEST_F(ConfigTablesTest, NamesHaveOneOrTwoParts) {
  GirlNameConfig names;
  // The second row has no names, so no second part can be added and the result never contains a
  // space.
  names.data_cache = {{{"Ava", "Mia"}}, {{}}};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(names.GetOneRandomName().find(' '), std::string::npos);
  names.data_cache = {{{"Ava"}}, {{"Rose"}}};
  int two = 0;
  for (int i = 0; i < 4000; ++i) two += names.GetOneRandomName() == "Ava Rose";
  // About half the names should have two parts: 2000 of 4000, with a standard deviation near 32,
  // so 150 leaves ample room.
  EXPECT_NEAR(two, 2000, 150);
}

TEST_F(ConfigTablesTest, RivalAvatarIsNeverThePlayersOwn) {
  HeadConfig heads;
  heads.headSpriteAtlas = {"HeadAtlas", {"head_1000", "head_1001", "head_1002"}};
  heads.headIDs = heads.headSpriteAtlas.sprites;
  // The player's avatar is stored as the number 1001, while the table holds names such as
  // "head_1001".
  Storage::SavePlayerInfoData(PlayerInfoData{"me", 1001, 1});
  for (int i = 0; i < 100; ++i) EXPECT_NE(heads.RandHead(), "head_1001");
  EXPECT_EQ(heads.GetHead(1002), "head_1002");
  EXPECT_EQ(heads.GetHead(1003), std::nullopt);
  // When the player's own avatar is the only one left, the draw gives nothing instead of breaking
  // the rule.
  heads.headIDs = {"head_1001"};
  EXPECT_EQ(heads.RandHead(), std::nullopt);
}

TEST_F(ConfigTablesTest, FirstMatchAndFilteredLists) {
  VipStoreConfig vip;
  // Id 1 occurs twice, and the lookup by id returns the first. For NormalVIP with Once, the second
  // row fails on type and the third on mode, which leaves the first and fourth.
  vip.data_cache = {{1, "", VipType::NormalVIP, ItemID::Cash, 1, "", RewardMode::Once},
                    {1, "", VipType::SuperVIP, ItemID::Cash, 1, "", RewardMode::Once},
                    {2, "", VipType::NormalVIP, ItemID::Cash, 1, "", RewardMode::EveryDay},
                    {3, "", VipType::NormalVIP, ItemID::Cash, 1, "", RewardMode::Once}};
  EXPECT_EQ(vip.GetDataByID(1), &vip.data_cache[0]);
  auto once = vip.GetDataListByTypeAndMode(VipType::NormalVIP, RewardMode::Once);
  EXPECT_EQ(once, (std::vector<const VipStoreData*>{&vip.data_cache[0], &vip.data_cache[3]}));
  EXPECT_EQ(vip.GetDataListByType(VipType::SuperVIP).size(), 1u);

  ThemeConfig themes;
  themes.data_cache = {{.ID = 1, .ThemeTask = {}}, {.ID = 2, .ThemeTask = {7}}};
  // -1 stands both for a theme without tasks and for an id that isn't in the table.
  EXPECT_EQ(themes.GetRandTask(1), -1);
  EXPECT_EQ(themes.GetRandTask(3), -1);
  EXPECT_EQ(themes.GetRandTask(2), 7);
  EXPECT_EQ(themes.RandThemes().size(), 2u);

  GuideConfig guide;
  // The rows differ only in the case of the name, so finding the second one proves an exact match.
  guide.data_cache = {{.ID = 1, .Name = "DressUpView"}, {.ID = 1, .Name = "dressupview"}};
  EXPECT_EQ(guide.GetDataByNameNID("dressupview", 1), &guide.data_cache[1]);
  EXPECT_EQ(guide.GetDataListByName("DressUpView").size(), 1u);
}

}  // namespace
}  // namespace hemline::game::testing
