/*
 * Answers lookups, filtered lists and random draws over the configuration tables. Fixed lookups
 * scan a table's rows and hand out pointers into its vector, so adding or removing rows can leave
 * earlier results dangling. Random picks first gather or weigh the candidates and then draw with
 * RandomInt, so two calls may differ. Two results also depend on state outside the tables: texts
 * follow Global::langID, and the rival avatar follows the player's saved icon.
 */
#include "game/data/config_tables.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/data/row_scan.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

constexpr std::string_view kNoText = "NA";
// GetHead and RandHead both build names with this prefix, so it has to match the naming in the
// atlas and in headIDs.
constexpr std::string_view kHeadPrefix = "head_";

}  // namespace

std::string LanguageConfig::Get_Text(std::string_view code) const {
  if (code.empty()) return std::string(kNoText);
  const auto* row = FirstRow(data_cache, [&](const LanguageData& r) { return r.code == code; });
  if (!row) return std::string(kNoText);
  // The value is used as an index into lang_cache. The size check covers rows with fewer texts
  // than there are languages, and an empty text counts as missing, so both cases go on to the
  // English column.
  auto column = static_cast<std::size_t>(Global::langID);
  if (column < row->lang_cache.size() && !row->lang_cache[column].empty())
    return row->lang_cache[column];
  auto english = static_cast<std::size_t>(LangID::英文);
  if (english < row->lang_cache.size() && !row->lang_cache[english].empty())
    return row->lang_cache[english];
  return std::string(kNoText);
}

const ItemData* ItemConfig::GetItem(ItemID id) const {
  return FirstRow(data_cache, [&](const ItemData& r) { return r._itemId == id; });
}

std::vector<const ItemData*> ItemConfig::GetItems(ItemType type) const {
  auto rows = MatchingRows(data_cache, [&](const ItemData& r) { return r._itemType == type; });
  // Only the list of pointers is sorted; the table keeps its own order, which the other lookups
  // scan in.
  std::stable_sort(rows.begin(), rows.end(), [](const ItemData* a, const ItemData* b) {
    return a->_itemOrder < b->_itemOrder;
  });
  return rows;
}

const LevelData* LevelConfig::GetData(int levelid) const {
  return FirstRow(data_cache, [&](const LevelData& r) { return r.ID == levelid; });
}

const ThemeData* ThemeConfig::GetThemeData(int id) const {
  return FirstRow(data_cache, [&](const ThemeData& r) { return r.ID == id; });
}

int ThemeConfig::GetRandTask(int id) const {
  const auto* theme = GetThemeData(id);
  if (!theme || theme->ThemeTask.empty()) return -1;
  return theme->ThemeTask[RandomInt(static_cast<int>(theme->ThemeTask.size()))];
}

std::optional<SpriteName> ThemeConfig::GetThemeIcon(std::string_view path) const {
  return themeIcons.Find(path);
}

// Draws without replacement: a random remaining row moves to the result until none is left, so
// each row appears exactly once.
std::vector<const ThemeData*> ThemeConfig::RandThemes() const {
  auto rest = MatchingRows(data_cache, [](const ThemeData&) { return true; });
  std::vector<const ThemeData*> shuffled;
  while (!rest.empty()) {
    auto at = rest.begin() + RandomInt(static_cast<int>(rest.size()));
    // The row must be stored before the erase, which invalidates `at`.
    shuffled.push_back(*at);
    rest.erase(at);
  }
  return shuffled;
}

const ThemeTaskData* ThemeTaskConfig::GetData(int taskid) const {
  return FirstRow(data_cache, [&](const ThemeTaskData& r) { return r.ID == taskid; });
}

std::string GirlNameConfig::GetOneRandomName() const {
  // Static, so that the references below still have something to refer to after the call when a
  // row of names is absent.
  static const std::vector<std::string> kNone;
  const auto& first = data_cache.size() > 0 ? data_cache[0].strcache : kNone;
  const auto& second = data_cache.size() > 1 ? data_cache[1].strcache : kNone;
  int f = static_cast<int>(first.size());
  int s = static_cast<int>(second.size());
  // One draw decides the form of the name. With 10 first and 4 second names the range is 50, and
  // the 10 values below `f` give a first name alone, a chance of 1 in 5. Without second names the
  // range is just `f`, so the branch that would pick from the empty list is not reached.
  int a = RandomInt(f * (s + 1));
  if (f == 0) return "";
  // A fresh draw picks the first name; `a` only settles whether a second one follows.
  std::string name = first[RandomInt(f)];
  if (a < f) return name;
  return name + " " + second[RandomInt(s)];
}

std::vector<std::string> GirlNameConfig::GetRandomNameData() const { return {GetOneRandomName()}; }

const OnlineRewardData* OnlineRewardConfig::GetDataByID(int id) const {
  return FirstRow(data_cache, [&](const OnlineRewardData& r) { return r.ID == id; });
}

const EveryTaskData* EveryTaskConfig::GetTaskData(EveryTaskID taskid) const {
  return FirstRow(task_cache, [&](const EveryTaskData& r) { return r.taskdid == taskid; });
}

const EveryTaskRewardData* EveryTaskConfig::GetRewardData(int rewardid) const {
  return FirstRow(reward_cache,
                  [&](const EveryTaskRewardData& r) { return r.rewardid == rewardid; });
}

std::vector<const EveryTaskData*> EveryTaskConfig::RandTasks() const {
  auto tasks = MatchingRows(task_cache, [](const EveryTaskData&) { return true; });
  KeepRandom(tasks, MAX_TASK_NUM);
  return tasks;
}

// The total rewards are filtered out before the draw, so they cannot take up one of the
// MAX_TASK_NUM places; RandTotalReward draws from exactly those rows.
std::vector<const EveryTaskRewardData*> EveryTaskConfig::RandRewards() const {
  auto rewards = MatchingRows(reward_cache, [](const EveryTaskRewardData& r) {
    return r.rewardtype != EveryTaskRewardType::总计;
  });
  KeepRandom(rewards, MAX_TASK_NUM);
  return rewards;
}

const EveryTaskRewardData* EveryTaskConfig::RandTotalReward() const {
  auto totals = MatchingRows(reward_cache, [](const EveryTaskRewardData& r) {
    return r.rewardtype == EveryTaskRewardType::总计;
  });
  if (totals.empty()) return nullptr;
  return totals[RandomInt(static_cast<int>(totals.size()))];
}

std::vector<const ProductData*> StoreConfig::GetAdProducts() const {
  return MatchingRows(data_cache,
                      [](const ProductData& r) { return r.getway == ProductGetWay::广告; });
}

std::vector<const ProductData*> StoreConfig::GetVipProducts() const {
  return MatchingRows(data_cache,
                      [](const ProductData& r) { return r.getway == ProductGetWay::VIP; });
}

const TurnTableData* TurnTableConfig::GetItemByID(int id) const {
  return FirstRow(data_cache, [&](const TurnTableData& r) { return r.productid == id; });
}

std::vector<const TurnTableData*> TurnTableConfig::GetCache(int count) const {
  auto rows = MatchingRows(data_cache, [](const TurnTableData&) { return true; });
  KeepRandom(rows, count);
  return rows;
}

// Picks by walking the weights. With weights 5, 0 and 3 the total is 8; a draw of 6 passes the
// first row and becomes 1, passes the zero-weight row, and falls within the third.
const TurnTableData* TurnTableConfig::RandItem(const std::vector<const TurnTableData*>& cache) {
  int total = 0;
  // Negative weights count as 0 here and in the walk below. Both loops must clamp alike, or the
  // draw would no longer fit the rows' shares.
  for (const auto* row : cache) total += std::max(row->weight, 0);
  if (total <= 0) return nullptr;
  int a = RandomInt(total);
  for (const auto* row : cache) {
    int weight = std::max(row->weight, 0);
    if (a < weight) return row;
    a -= weight;
  }
  return nullptr;
}

std::optional<SpriteName> HeadConfig::GetHead(int id) const {
  // Avatar 7 is looked up as "head_7"; a number the atlas does not list gives none.
  return headSpriteAtlas.Find(std::string(kHeadPrefix) + std::to_string(id));
}

std::optional<SpriteName> HeadConfig::GetHead(std::string_view name) const {
  return headSpriteAtlas.Find(name);
}

std::optional<SpriteName> HeadConfig::RandHead() const {
  // Works on a copy, because the player's own avatar is erased from the list before the draw and
  // headIDs must stay whole for later calls.
  std::vector<SpriteName> ids = headIDs;
  std::string own =
      std::string(kHeadPrefix) + std::to_string(Storage::GetPlayerInfoData().playIconID);
  if (auto it = std::find(ids.begin(), ids.end(), own); it != ids.end()) ids.erase(it);
  if (ids.empty()) return std::nullopt;
  // The drawn name still has to be in the atlas, so the result can be none even when candidates
  // were left.
  return headSpriteAtlas.Find(ids[RandomInt(static_cast<int>(ids.size()))]);
}

std::optional<SpriteName> CityIconConfig::GetCityIcon(std::string_view name) const {
  return CityIconSpriteAtlas.Find(name);
}

const VipStoreData* VipStoreConfig::GetDataByID(int id) const {
  return FirstRow(data_cache, [&](const VipStoreData& r) { return r.ID == id; });
}

std::vector<const VipStoreData*> VipStoreConfig::GetDataListByType(VipType vtype) const {
  return MatchingRows(data_cache, [&](const VipStoreData& r) { return r.VipTp == vtype; });
}

std::vector<const VipStoreData*> VipStoreConfig::GetDataListByTypeAndMode(VipType vtype,
                                                                          RewardMode rmode) const {
  return MatchingRows(
      data_cache, [&](const VipStoreData& r) { return r.VipTp == vtype && r.RewardMd == rmode; });
}

// Returns a pointer that callers can write through, since a step's run-time fields live on the row
// itself. Such changes are seen by each later lookup of the same step. When name and ID occur
// twice, the first row wins.
GuideInfoData* GuideConfig::GetDataByNameNID(std::string_view name, int id) {
  for (auto& row : data_cache)
    if (row.Name == name && row.ID == id) return &row;
  return nullptr;
}

std::vector<GuideInfoData*> GuideConfig::GetDataListByName(std::string_view name) {
  std::vector<GuideInfoData*> rows;
  for (auto& row : data_cache)
    if (row.Name == name) rows.push_back(&row);
  return rows;
}

// Uses the same weighted walk as TurnTableConfig::RandItem, but directly over the table's rows.
const BalloonData* BalloonConfig::GetRandData() const {
  int total = 0;
  for (const auto& row : data_cache) total += std::max(row._itemWeight, 0);
  if (total <= 0) return nullptr;
  int a = RandomInt(total);
  // The loop variable has to be a reference: the address returned must be that of the table's row,
  // not of a local copy.
  for (const auto& row : data_cache) {
    int weight = std::max(row._itemWeight, 0);
    if (a < weight) return &row;
    a -= weight;
  }
  return nullptr;
}

}  // namespace hemline::game
