/*
 * Answers table questions by fetching the table through Global on each call and forwarding to its
 * own lookup. While a table is missing, the return type decides the answer: null, -1, an empty
 * optional or an empty look. The code also cuts the saved photos into album rows. The selected map
 * level is the one piece of state kept here: it is filled from Storage on first read and then
 * stays until it is set, reset or forgotten.
 */
#include "game/data/game_data_tool.h"

#include "game/app/global.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

// Empty means nothing is selected yet, which no level number could express; Select_stage then
// reads Storage.
std::optional<int> g_select_stage;

// Every answer asks the registry afresh, so a table loaded later is found, and a new launch never
// sees the last launch's tables.
template <class T>
const T* Table() {
  return Global::GetData<T>();
}

constexpr int kPhotosPerRow = 3;

}  // namespace

const LevelData* GameDataTool::GetLevelData(int levelid) {
  const auto* table = Table<LevelConfig>();
  return table ? table->GetData(levelid) : nullptr;
}

const ThemeData* GameDataTool::GetThemeData(int themeid) {
  const auto* table = Table<ThemeConfig>();
  return table ? table->GetThemeData(themeid) : nullptr;
}

int GameDataTool::GetThemeTaskID(int themeid) {
  const auto* table = Table<ThemeConfig>();
  // The draw is made anew on each call, so a caller that needs the same brief again must keep the
  // id or the row, as CustomThemeData::Build does.
  return table ? table->GetRandTask(themeid) : -1;
}

const ThemeTaskData* GameDataTool::GetThemeTaskData(int taskid) {
  const auto* table = Table<ThemeTaskConfig>();
  return table ? table->GetData(taskid) : nullptr;
}

std::optional<std::vector<const ShopListData*>> GameDataTool::GetShopList(
    std::string_view tablename) {
  const auto* table = Table<ShopListConfig>();
  // The empty optional stands for a missing table and keeps that case apart from a list that
  // merely has no tiles.
  if (!table) return std::nullopt;
  return table->GetShopListByName(tablename);
}

const TypeData* GameDataTool::GetTypeData(GoodsType typeid_) {
  const auto* table = Table<TypeConfig>();
  return table ? table->GetDataByID(typeid_) : nullptr;
}

std::optional<std::vector<const TypeData*>> GameDataTool::GetTypeCache(int themeid) {
  const auto* theme = GetThemeData(themeid);
  if (!theme) return std::nullopt;
  std::vector<const TypeData*> types;
  // Null rows are kept, so entry i here belongs to entry i of IncludeType; check each pointer
  // before use.
  for (GoodsType type : theme->IncludeType) types.push_back(GetTypeData(type));
  return types;
}

std::optional<std::vector<const TypeData*>> GameDataTool::GetDataListByOpenPrimpType(
    PrimpType type) {
  const auto* table = Table<TypeConfig>();
  if (!table) return std::nullopt;
  return table->GetDataListByOpenPrimpType(type);
}

std::optional<std::vector<const TypeData*>> GameDataTool::GetDataListByRole() {
  const auto* table = Table<TypeConfig>();
  if (!table) return std::nullopt;
  return table->GetDataListByRole();
}

const DressData* GameDataTool::GetDressData(int dressid) {
  const auto* table = Table<DressConfig>();
  return table ? table->GetDataByID(dressid) : nullptr;
}

int GameDataTool::GetIndexByID(int dressid) {
  const auto* table = Table<DressConfig>();
  return table ? table->GetIndexByID(dressid) : -1;
}

std::optional<std::vector<const DressData*>> GameDataTool::GetUnlockDataListByType(
    GoodsType typeid_) {
  const auto* table = Table<DressConfig>();
  if (!table) return std::nullopt;
  return table->GetUnlockDataListByType(typeid_);
}

std::optional<std::vector<const DressData*>> GameDataTool::GetDressDataListByType(
    GoodsType typeid_) {
  const auto* table = Table<DressConfig>();
  if (!table) return std::nullopt;
  return table->GetDataListByType(typeid_);
}

std::optional<std::vector<int>> GameDataTool::GetAllPieceIdByUnLocal() {
  const auto* table = Table<DressConfig>();
  if (!table) return std::nullopt;
  return table->GetAllPieceIdByUnLocal();
}

const PieceData* GameDataTool::GetPieceData(int pieceid) {
  const auto* table = Table<PieceConfig>();
  return table ? table->GetDataByID(pieceid) : nullptr;
}

RoleBodyData GameDataTool::GetDefaultRoleBodyData() {
  const auto* table = Table<RoleBodyConfig>();
  return table ? table->GetDefaultData() : RoleBodyData();
}

RoleBodyData GameDataTool::GetDefaultRoleBodyData(float scale) {
  RoleBodyData look = GetDefaultRoleBodyData();
  look.scale = scale;
  return look;
}

RoleBodyData GameDataTool::GetDefaultRoleBodyData(const BodyIdMap& ids, const MaskSwitchMap& masks,
                                                  float scale) {
  // Each overload builds on the one with fewer arguments and changes its own local look, so a new
  // default need only be set in the first.
  RoleBodyData look = GetDefaultRoleBodyData(scale);
  look.SetDicBodyID(ids);
  look.SetDicMaskSwitch(masks);
  return look;
}

RoleBodyData GameDataTool::GetDefaultRoleBodyData(const BodyIdMap& ids, const MaskSwitchMap& masks,
                                                  float scale, PrimpType type) {
  RoleBodyData look = GetDefaultRoleBodyData(ids, masks, scale);
  look.primpType = type;
  return look;
}

RoleBodyData GameDataTool::CloneRoleBodyData(const RoleBodyData& data) {
  return RoleBodyConfig::CloneData(data);
}

void GameDataTool::ResetRoleBodyData(RoleBodyData& data) {
  // Without the table the look is left as it was.
  if (const auto* table = Table<RoleBodyConfig>()) table->ResetData(data);
}

std::vector<PhotoItemData> GameDataTool::GetPhotoItemListByBarID(int id) {
  auto photos = Storage::GetAllPhotos();
  if (photos.empty()) return photos;
  // Widened before multiplying, so a large id cannot overflow an int.
  long long start = static_cast<long long>(kPhotosPerRow) * id;
  if (start < 0 || start >= static_cast<long long>(photos.size())) return {};
  auto first = photos.begin() + start;
  // The last row may be short. With 7 photos, row 2 starts at 6 and ends at min(9, 7) = 7, giving
  // one photo; row 3 would start at 9 and was already answered with an empty list.
  auto last = photos.begin() + std::min<long long>(start + kPhotosPerRow, photos.size());
  // Moving is fine because the list is a local copy that is not read again.
  return std::vector<PhotoItemData>(std::make_move_iterator(first), std::make_move_iterator(last));
}

int GameDataTool::Select_stage() {
  // The first read fixes the value: later progress in Storage does not move the selection by
  // itself.
  if (!g_select_stage) g_select_stage = Storage::CurrentPlayGameLevel();
  return *g_select_stage;
}

void GameDataTool::SetSelect_stage(int level) { g_select_stage = level; }

// Reads Storage at once, while Begin only clears the value and leaves the reading to the next
// Select_stage.
void GameDataTool::ResetSelectStage() { g_select_stage = Storage::CurrentPlayGameLevel(); }

void GameDataTool::Begin() { g_select_stage.reset(); }

}  // namespace hemline::game
