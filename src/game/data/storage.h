#pragma once
// The player's saved state: balances, unlocks and trials, tutorial steps, level progress, the
// album, saved looks, online-reward sets, daily tasks, the wheel, the VIP record and counters.
// Every getter reads the preferences and every setter writes them at once; nothing is cached here.
// Keys are the product name followed by a suffix. A stored record that does not decode reads as no
// record and is logged; no other key is touched.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/utils.h"
#include "game/data/enums.h"
#include "game/data/saved_records.h"
#include "platform/preferences.h"

namespace hemline::game {

class Storage {
 public:
  // The product name that prefixes every key this class writes.
  static constexpr std::string_view kProductName = "Hemline";

  // Start values.
  static constexpr int default_cash = 0;
  static constexpr float default_amazon = 0;
  static constexpr int default_key = 0;
  static constexpr int default_diamond = 0;
  static constexpr int default_stone_count = 0;
  static constexpr int default_stars = 5;
  static constexpr int default_gatetickets = 5;
  static constexpr int Default_AD_Unlocktimes = 5;
  static constexpr int kDefaultPhotoBars = 3;
  static constexpr int kDefaultRivalAvatar = 1000;
  static constexpr std::string_view kDefaultRivalName = "default name";
  static constexpr int kTrialHours = 12;

  // Starts a launch over `prefs`, which must outlive it. Forgets the unsaved sticker selection.
  static void Begin(platform::Preferences& prefs,
                    std::string product_name = std::string(kProductName));
  // The preferences of this launch.
  static platform::Preferences& Prefs();
  // The product name followed by `suffix`.
  static std::string KeyFor(std::string_view suffix);

  // The unique id of the sticker last pressed; not saved.
  static inline std::string PhotoCurrTouchDecorateId;
  // The photo studio's way home was taken last; not saved.
  static inline bool isFromPhotoBackHome = false;

  // ---- Currencies and items (setters of Cash, Diamond and Gold raise their EventHub event) ----
  static int Cash();
  static void SetCash(int value);
  static int Diamond();
  static void SetDiamond(int value);
  static int Gold();
  static void SetGold(int value);
  static float Amazon();
  static void SetAmazon(float value);
  static int Key();
  static void SetKey(int value);
  static int Stone_Red();
  static void SetStone_Red(int value);
  static int Stone_Yellow();
  static void SetStone_Yellow(int value);
  static int Stone_Blue();
  static void SetStone_Blue(int value);
  // The gem of RedGem, YellowGem or BlueGem; -1 (load) or nothing (save) for any other id.
  static int Load_Stone(ItemID type);
  static void Save_Stone(ItemID type, int count);

  static int Sony_Tv();
  static void SetSony_Tv(int value);
  static int Mac_Book();
  static void SetMac_Book(int value);
  static int Lv_Bag();
  static void SetLv_Bag(int value);
  static int Samsun_Phone();
  static void SetSamsun_Phone(int value);
  static int Ipad();
  static void SetIpad(int value);
  static int Dyson_Hair_Dryer();
  static void SetDyson_Hair_Dryer(int value);
  static int Switch();
  static void SetSwitch(int value);
  static int Philips_Coffee_Machine();
  static void SetPhilips_Coffee_Machine(int value);
  static int Gucci_Perfume();
  static void SetGucci_Perfume(int value);
  static int Chanel_Lipstick();
  static void SetChanel_Lipstick(int value);
  // A prize fragment count, ids 0 to 9; any other id logs an error and loads -1, or saves nothing.
  static int Load_Entity(ItemID type);
  static void Save_Entity(ItemID type, int count);

  static int Ticket();
  static void SetTicket(int value);
  static int GateTickets();
  static int Stars();

  // Generic access by ItemID for T = int or float; ids without a value of that kind load 0 and
  // save nothing. Add_Item adds `count`, or 1 when it is 0, and returns the new value.
  template <class T>
  static T Load_Item(ItemID type);
  template <class T>
  static void Save_Item(ItemID type, T count);
  template <class T>
  static T Add_Item(ItemID type, T count);

  // ---- Settings, progress and counters ----
  static bool Sound();
  static void SetSound(bool on);
  static bool Music();
  static void SetMusic(bool on);
  static int CurrentPlayGameLevel();
  static void SetCurrentPlayGameLevel(int level);
  static bool IsGuideOver();
  static void SetIsGuideOver(bool over);
  static int DressUpStep();
  static void SetDressUpStep(int step);
  static int SociStep();
  static void SetSociStep(int step);
  static int Enter_Count();
  static void SetEnter_Count(int count);
  static int PhotoBarCount();
  static void SetPhotoBarCount(int count);
  static int RandFree();
  static void SetRandFree(int count);  // raises EventHub::FreshRandInfo
  static bool TableFree();
  static void SetTableFree(bool available);
  static std::string TableFreeTime();
  static void SetTableFreeTime(std::string_view text);
  static int TurnTableLuckyPercentCount();
  static void SetTurnTableLuckyPercentCount(int count);
  static std::string Every_Task_Time();
  static void SetEvery_Task_Time(std::string_view text);
  static int PKRivalAvatarId();
  static void SetPKRivalAvatarId(int id);
  static std::string PKRivalAvatarName();
  static void SetPKRivalAvatarName(std::string_view name);
  static int JudgeCurrProgressValue();
  static void SetJudgeCurrProgressValue(int value);
  static bool JudgeIsStart();
  static void SetJudgeIsStart(bool started);
  static int OpenJudgeTimes();
  static void SetOpenJudgeTimes(int count);
  static int LoginGameTimes();
  static void SetLoginGameTimes(int count);
  static int LevelResultTimes();
  static void SetLevelResultTimes(int count);
  static int RepuOpenCount();
  static void SetRepuOpenCount(int count);
  static int RepuSeleCount();
  static void SetRepuSeleCount(int count);
  static int LastRepuSeleStar();
  static void SetLastRepuSeleStar(int stars);
  // Advert unlocks left today; back to Default_AD_Unlocktimes on the first read of a new day.
  static int LeftUnlockTimesEveryDay();
  static void SetLeftUnlockTimesEveryDay(int count);
  static int MyMatchCount();
  static int MyWinMatchCount();
  static int MyMatchHistoryHighScore();
  // A finished contest: one match more, one win more when it was won, and the best score kept.
  static void RecordMatchResult(int score, bool won);
  static int MaxRoleEditID();
  static int CurSelectRoleEditID();
  static std::string ResetUnlockTimeRecordEveryDay();

  // ---- Player ----
  // The player record; the first read makes one with a random name and avatar 1000 and saves it.
  static PlayerInfoData GetPlayerInfoData();
  static void SavePlayerInfoData(const std::optional<PlayerInfoData>& data);

  // ---- Unlocks and trials ----
  static void SetItemUnlockForever(int id, bool isunlock);
  // False without a dress row; true for Def and Free dresses, and for every dress while the
  // dress-up step is 0 or less; otherwise the saved flag.
  static bool GetIsItemUnlock(int id);
  // Starts a 12-hour trial of a tile of the current contest context, unlocking its paid dresses.
  static void SetSholistOnTrialTime(int shoplistid);
  // Ends the trial, locking again the dresses the trial unlocked.
  static void ResetSholistOnTrialTime(int shoplistid);
  // The trial's end as a date text; empty when none runs.
  static std::string GetSholistOnTrialTime(int shoplistid);

  // ---- Online rewards ----
  static OnlineRewardItemData GetOnlineReward(int id);
  static void SetOnlineReward(const OnlineRewardItemData& data);
  static bool GetIsUnlockOnlineReward(int id);
  static bool GetOnlineRewardItemAllUnlock(int id);
  static int GetCurOnlineRewardID();
  static void ResetOnlineRewardItem();

  // ---- Daily tasks, wheel, launch ----
  static std::optional<EveryTaskStorage> LoadEveryTask();
  static void SaveEveryTask(const std::optional<EveryTaskStorage>& taskdata);
  // Rolls the tasks over at local midnight, then lets the daily-task logic load or draw the day's.
  static void Reset_Every_Task();
  static void ResetTableData();
  // The once-per-launch resets: tasks, wheel, online-reward clock, launch count; then, on the first
  // launch, the first saved look (id 0) from the default look, which the home screen starts from.
  static void ResetStorgeData();
  // What the daily-task rollover runs afterwards to load or draw the day's tasks.
  static inline std::function<void()> ResetEveryTaskHook;

  // ---- Album ----
  static void AddPhoto(const PhotoItemData& pdata);
  // Removes the first photo with that path, writing the album once.
  static void DeletePhoto(const PhotoItemData& pdata);
  static std::vector<PhotoItemData> GetAllPhotos();

  // ---- Saved looks ----
  static std::optional<RoleEditData> GetRoleEditData(int id);
  static void SaveRoleEditData(const RoleEditData& data);
  // False, changing nothing, while fewer than two looks are listed.
  static bool RemoveRoleEditDataByID(int id);

  // ---- VIP ----
  static VipInfoData GetVipInfoData();
  static void SaveVipInfoData(const std::optional<VipInfoData>& data);
  static void AddNormalVipADs(int ads);
  static void AddNormalVipCount(int days);
  static void ClearNormalVipCount();
  static void SetVipRewardStute(VipType vtype, bool hasget);
  static bool GetIsAnyVIP();
  static void RecordVipLoginDate(VipType vtype);
  static DateTime GetVipLoginDate(VipType vtype);
  static bool GetIsFirstLoginDate(VipType vtype);
  // The rows of a VIP claim that are taken but not yet in the balance, in the order they pay. A
  // claim writes them together with its mark, each row takes itself off as it is credited, and the
  // next launch credits whatever a killed game left owing.
  static std::vector<std::pair<ItemID, int>> GetVipRewardsOwed();
  static void AddVipRewardsOwed(const std::vector<std::pair<ItemID, int>>& rows);
  static void TakeVipRewardOwed(ItemID item, int count);
  static void PayVipRewardsOwed();

  // ---- Keys that other features own; some carry no product-name prefix ----
  static constexpr std::string_view kUserIdKey = "userid";
  static constexpr std::string_view kModelListKey = "ModelList";
  static constexpr std::string_view kImageModelKey = "ImageModel";
  static constexpr std::string_view kOnClickNextBtnKey = "OnClickNextBtn";
  static constexpr std::string_view kTotalVideoPlayCountKey = "GameData_TotalVideoPlayCount";
  // The game server's user id of this install.
  static std::string UserId();
  static void SetUserId(std::string_view id);
  // The JSON texts of the saved models, the composer's extra models and the looks handed from
  // dress-up to the composer.
  static std::string ModelList();
  static void SetModelList(std::string_view json);
  static std::string ImageModel();
  static void SetImageModel(std::string_view json);
  static std::string OnClickNextBtn();
  static void SetOnClickNextBtn(std::string_view json);
  // A composer item unlocked for ever by an advert ("buy" + dress id holds "1").
  static bool IsComposerItemBought(int dressid);
  static void SetComposerItemBought(int dressid);
  // The start of a 12-hour composer rental ("buyad" + dress id), in whole seconds since the start
  // of year 1; none when no rental runs.
  static std::optional<std::int64_t> ComposerRentalStart(int dressid);
  static void SetComposerRentalStart(int dressid, std::int64_t seconds);
  static void DeleteComposerRental(int dressid);
  // Rewarded adverts watched.
  static float TotalVideoPlayCount();
  static void SetTotalVideoPlayCount(float count);
  // The replacement SDK configuration ("_jsonconfig"); nothing in the game writes it.
  static std::string JsonConfigOverride();

 private:
  static int GetInt(std::string_view suffix, int fallback);
  static void SetInt(std::string_view suffix, int value);
  static bool GetFlag(std::string_view suffix, bool fallback);
  static void SetFlag(std::string_view suffix, bool value);
  static std::string GetText(std::string_view suffix);
  static void SetText(std::string_view suffix, std::string_view value);
};

extern template int Storage::Load_Item<int>(ItemID);
extern template float Storage::Load_Item<float>(ItemID);
extern template void Storage::Save_Item<int>(ItemID, int);
extern template void Storage::Save_Item<float>(ItemID, float);
extern template int Storage::Add_Item<int>(ItemID, int);
extern template float Storage::Add_Item<float>(ItemID, float);

}  // namespace hemline::game
