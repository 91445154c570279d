// Saved state as a damaged or hand-edited preferences file could leave it: every text key that
// holds a record, a list or a date gets random text, then the launch's resets and every reader
// run over it, as they would at start-up and in play.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/time/time_source.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "memory_preferences.h"

namespace {

using namespace hemline::game;

// Text keys (after the product name) whose readers parse what they find.
const char* const kTextKeys[] = {
    "player_info_data",
    "game_gallerydata",
    "role_edit_data0",
    "role_edit_data1",
    "game_all_role_edit_id",
    "online_reward_item1",
    "online_reward_item2",
    "every_task",
    "every_task_time",
    "player_vip_info_data",
    "record_login_date_timeNormalVIP",
    "record_login_date_timeSuperVIP",
    "shoplist_try_item_1",
    "shoplist_try_dresses_1",
    "Table_Free_Time",
    "Reset_Unlock_TimeRecord_EveryDay",
    "PK_Rival_AvatarName",
};
// Whole-number keys whose values other readers trust (ids, counts, steps).
const char* const kIntKeys[] = {
    "Max_Role_Edit_ID", "Game_Select_Role_Edit_ID",
    "dress_up_step",    "Current_Play_Game_Level",
    "photo_bar_count",  "Cash",
    "Diamond",          "LeftTimes_AD_Unlock_EveryDay",
};
// Keys the game writes without the product name.
const char* const kBareKeys[] = {"userid", "ModelList", "ImageModel", "OnClickNextBtn", "buyad1"};

hemline::game::testing::MemoryPreferences& Prefs() {
  static hemline::game::testing::MemoryPreferences prefs;
  return prefs;
}

void LoadTablesOnce() {
  // The game's draws and dates come from its engine, as they do in play.
  static hemline::engine::Engine engine;
  static bool loaded = [] {
    Global::Begin();
    EventHub::Begin();
    GameDataTool::Begin();
    Storage::Begin(Prefs());
    const std::filesystem::path root = HEMLINE_ASSET_DIR;
    LoadBuiltTables(hemline::render::AssetIndex::Load(root));
    return true;
  }();
  (void)loaded;
}

void ReadEverything() {
  Storage::ResetStorgeData();
  (void)Storage::GetPlayerInfoData();
  (void)Storage::GetAllPhotos();
  for (int id = 0; id <= 2; ++id) (void)Storage::GetRoleEditData(id);
  (void)Storage::MaxRoleEditID();
  (void)Storage::CurSelectRoleEditID();
  for (int id = 1; id <= 3; ++id) {
    (void)Storage::GetOnlineReward(id);
    (void)Storage::GetOnlineRewardItemAllUnlock(id);
    (void)Storage::GetSholistOnTrialTime(id);
  }
  (void)Storage::GetCurOnlineRewardID();
  (void)Storage::LoadEveryTask();
  (void)Storage::GetVipInfoData();
  (void)Storage::GetIsAnyVIP();
  for (VipType tier : {VipType::NormalVIP, VipType::SuperVIP}) {
    (void)Storage::GetVipLoginDate(tier);
    (void)Storage::GetIsFirstLoginDate(tier);
  }
  (void)Storage::LeftUnlockTimesEveryDay();
  (void)Storage::ComposerRentalStart(1);
  (void)Storage::Cash();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadTablesOnce();
  FuzzedDataProvider input(data, size);
  Prefs().DeleteAll();
  for (const char* key : kTextKeys)
    if (input.ConsumeBool())
      Prefs().SetString(Storage::KeyFor(key), input.ConsumeRandomLengthString(512));
  for (const char* key : kIntKeys)
    if (input.ConsumeBool()) Prefs().SetInt(Storage::KeyFor(key), input.ConsumeIntegral<int>());
  for (const char* key : kBareKeys)
    if (input.ConsumeBool()) Prefs().SetString(key, input.ConsumeRandomLengthString(512));
  ReadEverything();
  return 0;
}
