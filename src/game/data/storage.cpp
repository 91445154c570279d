/*
 * Keeps the game's saved state in a platform::Preferences store, mostly under keys made of the
 * product name and a suffix. Begin has to run first, because access to the store goes through
 * Prefs, which throws until a store is set. Counters and switches use the small typed accessors,
 * while records are kept as JSON or separator-joined text and decoded again at each read, so a
 * change means read, modify and save. ResetStorgeData is the launch step that runs the daily
 * resets, pays owed VIP rewards and makes sure the selected look exists.
 */
#include "game/data/storage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/serial/record_json.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/prefs_helper.h"
#include "game/data/serialization.h"

namespace hemline::game {
namespace {

// Borrowed, not owned: the store given to Begin must outlive the later calls into Storage.
platform::Preferences* g_prefs = nullptr;
// The prefix that KeyFor puts before a suffix. After a change of name, values saved under the old
// prefix are no longer found.
std::string g_product{Storage::kProductName};

// Key suffixes.
constexpr std::string_view kSound = "sound_status";
constexpr std::string_view kMusic = "music_status";
constexpr std::string_view kPlayerInfo = "player_info_data";
constexpr std::string_view kLevel = "Current_Play_Game_Level";
constexpr std::string_view kGuideOver = "is_game_guide_over";
constexpr std::string_view kDressUpStep = "dress_up_step";
constexpr std::string_view kSociStep = "soci_up_step";
constexpr std::string_view kEnterCount = "enter_count";
// WithId appends the dress id, so the flag of dress 12 has the suffix dress_item_12.
constexpr std::string_view kDressItem = "dress_item_";
// Followed by the shop list id; the value is the date text of the trial's end, or empty.
constexpr std::string_view kTrial = "shoplist_try_item_";
// The dresses a running trial unlocked, so that ending it locks only those.
constexpr std::string_view kTrialDresses = "shoplist_try_dresses_";
// The date of the last refill of kUnlocksLeft, not of the next one.
constexpr std::string_view kUnlockRecord = "Reset_Unlock_TimeRecord_EveryDay";
constexpr std::string_view kUnlocksLeft = "LeftTimes_AD_Unlock_EveryDay";
constexpr std::string_view kRandFree = "Rand_Free";
constexpr std::string_view kPhotoBars = "photo_bar_count";
constexpr std::string_view kGallery = "game_gallerydata";
// The look's id follows with no separator, so look 3 is stored under role_edit_data3.
constexpr std::string_view kRoleEdit = "role_edit_data";
constexpr std::string_view kRoleEditIds = "game_all_role_edit_id";
constexpr std::string_view kMaxRoleEdit = "Max_Role_Edit_ID";
constexpr std::string_view kSelectRoleEdit = "Game_Select_Role_Edit_ID";
constexpr std::string_view kOnlineReward = "online_reward_item";
// Holds the moment of the next reset, not of the last one; kTableFreeTime works the same way.
constexpr std::string_view kTaskTime = "every_task_time";
constexpr std::string_view kTask = "every_task";
constexpr std::string_view kTableFree = "Table_Free";
constexpr std::string_view kTableFreeTime = "Table_Free_Time";
constexpr std::string_view kLuckyCount = "Turntable_Lucky_Percent_Count";
constexpr std::string_view kVipInfo = "player_vip_info_data";
// Followed by the enumerator name of the VIP tier, so renaming a VipType enumerator loses the
// stored date.
constexpr std::string_view kVipLogin = "record_login_date_time";
constexpr std::string_view kVipOwed = "vip_reward_owed";
constexpr std::string_view kRivalAvatar = "PK_Rival_AvatarId";
constexpr std::string_view kRivalName = "PK_Rival_AvatarName";
constexpr std::string_view kJudgeProgress = "Judge_CurrProgressValue";
constexpr std::string_view kJudgeStart = "Judge_IsStart";
constexpr std::string_view kJudgeTimes = "OpenJudge_Times";
constexpr std::string_view kLoginTimes = "LoginGame_Times";
constexpr std::string_view kResultTimes = "LevelResult_Times";
constexpr std::string_view kMatchCount = "My_Match_Count";
constexpr std::string_view kWinCount = "My_Win_MatchCount";
constexpr std::string_view kHighScore = "My_Match_History_High_Score";
constexpr std::string_view kRepuOpen = "RepuOpenCount";
constexpr std::string_view kRepuSele = "RepuSeleCount";
constexpr std::string_view kLastStar = "LastRepuSeleStar";

// Stands before each photo rather than between photos, so splitting the album text gives an empty
// first piece that GetAllPhotos skips.
constexpr char kPhotoSeparator = '|';
constexpr char kPhotoPieceSeparator = '^';
constexpr int kSecondsPerDay = 86400;

std::string WithId(std::string_view suffix, long long id) {
  return std::string(suffix) + std::to_string(id);
}

// A stored JSON record, or none for the empty text or one that does not decode (logged).
template <class T>
std::optional<T> DecodeRecord(std::string_view key, const std::string& text) {
  if (text.empty()) return std::nullopt;
  T record;
  std::string error;
  // The key serves only the log message; the caller has already fetched the text.
  if (!serial::FromJson(text, record, serial::EnumForm::Number, &error)) {
    Utils::Error("saved record " + std::string(key) + " does not decode, read as none: " + error);
    return std::nullopt;
  }
  return record;
}

// A stored date, or none for the empty text or one that does not parse (logged).
std::optional<DateTime> StoredDate(std::string_view key, const std::string& text) {
  if (text.empty()) return std::nullopt;
  auto date = Utils::ParseDateText(text);
  if (!date) Utils::Error("saved date " + std::string(key) + " does not parse: " + text);
  return date;
}

// Reads look, stickers, masks and path in that order. Trailing pieces may be absent and their
// fields then keep their defaults, so a record holding only a look still loads. A look, sticker or
// mask piece that is present but does not decode drops the whole photo.
std::optional<PhotoItemData> DecodePhoto(std::string_view record) {
  PhotoItemData photo;
  auto pieces = SplitText(record, kPhotoPieceSeparator);
  // Returns nullopt itself, so "return fail(...)" both logs and ends DecodePhoto without a photo.
  auto fail = [&](std::string_view what) {
    Utils::Error("an album photo does not decode (" + std::string(what) + "), left out");
    return std::nullopt;
  };
  if (!pieces.empty()) {
    auto ids = PrefsHelper::BodyIdsFromJson(pieces[0]);
    if (!ids) return fail("look");
    photo.dicBodyID = std::move(*ids);
  }
  if (pieces.size() > 1) {
    Serialization<GoodsData> stickers;
    if (!serial::FromJson(pieces[1], stickers)) return fail("stickers");
    photo.listDeco = stickers.ToList();
  }
  if (pieces.size() > 2) {
    auto masks = PrefsHelper::MaskSwitchesFromJson(pieces[2]);
    if (!masks) return fail("masks");
    photo.dicMaskSwitch = std::move(*masks);
  }
  if (pieces.size() > 3) photo.localPath = std::string(pieces[3]);
  return photo;
}

// Replaces the whole album text, so a photo that is not in the given list disappears from the
// album.
void WritePhotos(const std::vector<PhotoItemData>& photos) {
  std::string text;
  // Uses the same leading separator as AddPhoto, so both writers give one form: photos A and B
  // become "|A|B".
  for (const auto& photo : photos) text += kPhotoSeparator + photo.ToJson();
  Storage::Prefs().SetString(Storage::KeyFor(kGallery), text);
}

// The name stays empty when Global has no GirlNameConfig, and the icon is the default rival avatar
// instead of the record's own default.
PlayerInfoData NewPlayer() {
  PlayerInfoData player;
  if (const auto* names = Global::GetData<GirlNameConfig>())
    player.playerName = names->GetOneRandomName();
  player.playIconID = Storage::kDefaultRivalAvatar;
  return player;
}

// The dresses of a context tile whose sell type is above Free, in list order.
std::vector<int> PaidDressesOfTile(int shoplistid) {
  std::vector<int> dresses;
  if (!Global::CTD) return dresses;
  const auto* tile = Global::CTD->GetData(shoplistid);
  if (!tile) return dresses;
  for (int id : tile->ListDressID) {
    const auto* dress = GameDataTool::GetDressData(id);
    // The comparison uses the numeric order of UnlockType, so reordering its enumerators changes
    // which dresses a trial unlocks and locks.
    if (dress && dress->SellType > UnlockType::Free) dresses.push_back(id);
  }
  return dresses;
}

}  // namespace

// Points later calls at the given store and resets the two in-memory album values, which are not
// part of the saved state.
void Storage::Begin(platform::Preferences& prefs, std::string product_name) {
  g_prefs = &prefs;
  g_product = std::move(product_name);
  PhotoCurrTouchDecorateId.clear();
  isFromPhotoBackHome = false;
}

platform::Preferences& Storage::Prefs() {
  if (!g_prefs) throw std::logic_error("saved state read before Storage::Begin");
  return *g_prefs;
}

std::string Storage::KeyFor(std::string_view suffix) { return g_product + std::string(suffix); }

int Storage::GetInt(std::string_view suffix, int fallback) {
  return Prefs().GetInt(KeyFor(suffix), fallback);
}
void Storage::SetInt(std::string_view suffix, int value) { Prefs().SetInt(KeyFor(suffix), value); }
// Flags are stored as the ints 1 and 0; a stored number other than 1 reads as false.
bool Storage::GetFlag(std::string_view suffix, bool fallback) {
  return GetInt(suffix, fallback ? 1 : 0) == 1;
}
void Storage::SetFlag(std::string_view suffix, bool value) { SetInt(suffix, value ? 1 : 0); }
std::string Storage::GetText(std::string_view suffix) { return Prefs().GetString(KeyFor(suffix)); }
void Storage::SetText(std::string_view suffix, std::string_view value) {
  Prefs().SetString(KeyFor(suffix), value);
}

// ---- Settings, progress and counters ----

bool Storage::Sound() { return GetFlag(kSound, true); }
void Storage::SetSound(bool on) { SetFlag(kSound, on); }
bool Storage::Music() { return GetFlag(kMusic, true); }
void Storage::SetMusic(bool on) { SetFlag(kMusic, on); }
int Storage::CurrentPlayGameLevel() { return GetInt(kLevel, 1); }
void Storage::SetCurrentPlayGameLevel(int level) { SetInt(kLevel, level); }
bool Storage::IsGuideOver() { return GetFlag(kGuideOver, false); }
void Storage::SetIsGuideOver(bool over) { SetFlag(kGuideOver, over); }
int Storage::DressUpStep() { return GetInt(kDressUpStep, 0); }
void Storage::SetDressUpStep(int step) { SetInt(kDressUpStep, step); }
int Storage::SociStep() { return GetInt(kSociStep, 0); }
void Storage::SetSociStep(int step) { SetInt(kSociStep, step); }
int Storage::Enter_Count() { return GetInt(kEnterCount, 0); }
void Storage::SetEnter_Count(int count) { SetInt(kEnterCount, count); }
int Storage::PhotoBarCount() { return GetInt(kPhotoBars, kDefaultPhotoBars); }
void Storage::SetPhotoBarCount(int count) { SetInt(kPhotoBars, count); }
int Storage::RandFree() { return GetInt(kRandFree, Global::rand_max_count); }
// The event is raised after the write, so a listener that reads RandFree gets the new count.
void Storage::SetRandFree(int count) {
  SetInt(kRandFree, count);
  EventHub::FreshRandInfo.Raise();
}
bool Storage::TableFree() { return GetFlag(kTableFree, false); }
void Storage::SetTableFree(bool available) { SetFlag(kTableFree, available); }
std::string Storage::TableFreeTime() { return GetText(kTableFreeTime); }
void Storage::SetTableFreeTime(std::string_view text) { SetText(kTableFreeTime, text); }
int Storage::TurnTableLuckyPercentCount() { return GetInt(kLuckyCount, 0); }
void Storage::SetTurnTableLuckyPercentCount(int count) { SetInt(kLuckyCount, count); }
std::string Storage::Every_Task_Time() { return GetText(kTaskTime); }
void Storage::SetEvery_Task_Time(std::string_view text) { SetText(kTaskTime, text); }
int Storage::PKRivalAvatarId() { return GetInt(kRivalAvatar, kDefaultRivalAvatar); }
void Storage::SetPKRivalAvatarId(int id) { SetInt(kRivalAvatar, id); }
// Reads the store directly because GetText has no way to pass a fallback.
std::string Storage::PKRivalAvatarName() {
  return Prefs().GetString(KeyFor(kRivalName), kDefaultRivalName);
}
void Storage::SetPKRivalAvatarName(std::string_view name) { SetText(kRivalName, name); }
int Storage::JudgeCurrProgressValue() { return GetInt(kJudgeProgress, 0); }
void Storage::SetJudgeCurrProgressValue(int value) { SetInt(kJudgeProgress, value); }
bool Storage::JudgeIsStart() { return GetFlag(kJudgeStart, false); }
void Storage::SetJudgeIsStart(bool started) { SetFlag(kJudgeStart, started); }
int Storage::OpenJudgeTimes() { return GetInt(kJudgeTimes, 0); }
void Storage::SetOpenJudgeTimes(int count) { SetInt(kJudgeTimes, count); }
int Storage::LoginGameTimes() { return GetInt(kLoginTimes, 0); }
void Storage::SetLoginGameTimes(int count) { SetInt(kLoginTimes, count); }
int Storage::LevelResultTimes() { return GetInt(kResultTimes, 0); }
void Storage::SetLevelResultTimes(int count) { SetInt(kResultTimes, count); }
int Storage::RepuOpenCount() { return GetInt(kRepuOpen, 0); }
void Storage::SetRepuOpenCount(int count) { SetInt(kRepuOpen, count); }
int Storage::RepuSeleCount() { return GetInt(kRepuSele, 0); }
void Storage::SetRepuSeleCount(int count) { SetInt(kRepuSele, count); }
int Storage::LastRepuSeleStar() { return GetInt(kLastStar, 0); }
void Storage::SetLastRepuSeleStar(int stars) { SetInt(kLastStar, stars); }
int Storage::MyMatchCount() { return GetInt(kMatchCount, 0); }
int Storage::MyWinMatchCount() { return GetInt(kWinCount, 0); }
int Storage::MyMatchHistoryHighScore() { return GetInt(kHighScore, 0); }
// Lost matches count and can set the high score too. The high score is written only when beaten:
// with 80 stored, another 80 changes nothing and 81 replaces it.
void Storage::RecordMatchResult(int score, bool won) {
  SetInt(kMatchCount, MyMatchCount() + 1);
  if (won) SetInt(kWinCount, MyWinMatchCount() + 1);
  if (score > MyMatchHistoryHighScore()) SetInt(kHighScore, score);
}
int Storage::MaxRoleEditID() { return GetInt(kMaxRoleEdit, 0); }
// With no selection stored this falls back to MaxRoleEditID, which itself falls back to 0, so a
// new store selects look 0.
int Storage::CurSelectRoleEditID() { return GetInt(kSelectRoleEdit, MaxRoleEditID()); }
std::string Storage::ResetUnlockTimeRecordEveryDay() { return GetText(kUnlockRecord); }

// Reading the count is also what refills it: the first read on a new day puts back the default
// number before returning it.
int Storage::LeftUnlockTimesEveryDay() {
  DateTime now = Utils::GetNowTime();
  // A missing record is stamped with the present time so that there is a date to compare with
  // below.
  if (GetText(kUnlockRecord).empty()) SetText(kUnlockRecord, Utils::DateText(now));
  auto last = StoredDate(kUnlockRecord, GetText(kUnlockRecord));
  // An unreadable date counts as a new day. Stamping the record after the refill replaces that
  // text and keeps a second read on the same day from refilling again.
  if (!last || Utils::IsNewDayWithDay(*last)) {
    SetInt(kUnlocksLeft, Default_AD_Unlocktimes);
    SetText(kUnlockRecord, Utils::DateText(now));
  }
  return GetInt(kUnlocksLeft, Default_AD_Unlocktimes);
}
void Storage::SetLeftUnlockTimesEveryDay(int count) { SetInt(kUnlocksLeft, count); }

// ---- Player ----

PlayerInfoData Storage::GetPlayerInfoData() {
  if (auto player = DecodeRecord<PlayerInfoData>(kPlayerInfo, GetText(kPlayerInfo))) return *player;
  PlayerInfoData player = NewPlayer();
  // The name is drawn at random, so the new player is saved at once; otherwise each call would
  // return a different one.
  SetText(kPlayerInfo, serial::ToJson(player));
  return player;
}

// Passing none replaces the saved player with a new one instead of leaving it alone.
void Storage::SavePlayerInfoData(const std::optional<PlayerInfoData>& data) {
  SetText(kPlayerInfo, serial::ToJson(data ? *data : NewPlayer()));
}

// ---- Unlocks and trials ----

void Storage::SetItemUnlockForever(int id, bool isunlock) {
  // With isunlock false this locks the dress again, which is how ResetSholistOnTrialTime ends a
  // trial.
  SetFlag(WithId(kDressItem, id), isunlock);
}

// Tests run from the general to the particular: an unknown dress is locked, the sell types Def and
// Free are open, and only then does the dress's own stored flag count.
bool Storage::GetIsItemUnlock(int id) {
  const auto* dress = GameDataTool::GetDressData(id);
  if (!dress) return false;
  if (dress->SellType == UnlockType::Def || dress->SellType == UnlockType::Free) return true;
  // While DressUpStep is 0 or less, each dress found in the table counts as unlocked whatever its
  // flag says. Online-reward sets feel this too, since GetOnlineRewardItemAllUnlock asks here.
  if (DressUpStep() <= 0) return true;
  return GetFlag(WithId(kDressItem, id), false);
}

void Storage::SetSholistOnTrialTime(int shoplistid) {
  SetText(WithId(kTrial, shoplistid),
          Utils::DateText(Utils::GetNowTime() + std::chrono::hours(kTrialHours)));
  // Starts from the list already stored because a trial may be started again while it runs. The
  // dresses it unlocked then have their flags set and are skipped below, so a list begun empty
  // would forget them and they would stay unlocked after the trial.
  std::vector<int> unlocked = PrefsHelper::GetIntList(KeyFor(WithId(kTrialDresses, shoplistid)));
  for (int dress : PaidDressesOfTile(shoplistid)) {
    // Tests the stored flag and not GetIsItemUnlock, which would say yes for every dress in the
    // table while DressUpStep is 0 or less.
    if (GetFlag(WithId(kDressItem, dress), false)) continue;  // already the player's own
    SetItemUnlockForever(dress, true);
    if (std::find(unlocked.begin(), unlocked.end(), dress) == unlocked.end())
      unlocked.push_back(dress);
  }
  // Written even when nothing was unlocked, because the key's presence tells
  // ResetSholistOnTrialTime that the dresses were noted. With paid dresses 5, 7 and 9, of which 7
  // is already owned, a first trial stores "5,9," and 7 stays open when it ends.
  PrefsHelper::SetIntList(KeyFor(WithId(kTrialDresses, shoplistid)), unlocked);
}

void Storage::ResetSholistOnTrialTime(int shoplistid) {
  SetText(WithId(kTrial, shoplistid), "");
  std::string listKey = KeyFor(WithId(kTrialDresses, shoplistid));
  // The key decides, not the content: an empty list means that the trial unlocked nothing, so
  // nothing is locked and the fallback below is not used.
  if (Prefs().HasKey(listKey)) {
    for (int dress : PrefsHelper::GetIntList(listKey)) SetItemUnlockForever(dress, false);
    // Left in place, the list would seed the next trial, and a dress the player came to own in
    // between would be locked when that trial ends.
    Prefs().DeleteKey(listKey);
    return;
  }
  // A trial begun before its dresses were noted: lock every paid dress of the tile.
  for (int dress : PaidDressesOfTile(shoplistid)) SetItemUnlockForever(dress, false);
}

std::string Storage::GetSholistOnTrialTime(int shoplistid) {
  return GetText(WithId(kTrial, shoplistid));
}

// ---- Online rewards ----

OnlineRewardItemData Storage::GetOnlineReward(int id) {
  OnlineRewardItemData data;
  std::string text = GetText(WithId(kOnlineReward, id));
  if (text.empty()) {
    data.ActID = id;
    data.UnlockTime = -1;
  } else {
    // The text "3_500_True" gives set 3 with time 500; the third piece is not read. Splitting
    // keeps empty pieces, so the first piece exists even in a malformed text.
    auto pieces = SplitText(text, '_');
    auto act = ParseWhole(pieces[0]);
    // A text without a second piece reads as time 0, which counts as a started clock because only
    // -1 means never.
    auto time = pieces.size() > 1 ? ParseWhole(pieces[1]) : std::optional<long long>(0);
    if (!act || !time) {
      Utils::Error("saved online-reward state " + std::to_string(id) +
                   " does not decode, read as none: " + text);
      data.ActID = id;
      data.UnlockTime = -1;
    } else {
      data.ActID = static_cast<int>(*act);
      data.UnlockTime = *time;
    }
  }
  // Worked out again at each read from the dresses unlocked now, so it can differ from the flag in
  // the stored text.
  data.IsUnlock = GetIsUnlockOnlineReward(id);
  return data;
}

void Storage::SetOnlineReward(const OnlineRewardItemData& data) {
  SetText(WithId(kOnlineReward, data.ActID), data.ToJson());
}

bool Storage::GetIsUnlockOnlineReward(int id) {
  const auto* table = Global::GetData<OnlineRewardConfig>();
  if (!table) return false;
  // Sets open one after another: a set is open once every set before it is complete.
  for (const auto& row : table->data_cache) {
    // The id is compared before completeness is tested, so a set need not be complete to be open
    // and the first set is open from the start. With sets 1, 2 and 3 of which only 1 is complete,
    // 1 and 2 are open and 3 is not.
    if (row.ID == id) return true;
    if (!GetOnlineRewardItemAllUnlock(row.ID)) return false;
  }
  // Reached only for an id that is not in the table, once each set in it is complete.
  return true;
}

// An unknown id is never complete, while a set that lists no dresses is, since all_of is true for
// an empty range.
bool Storage::GetOnlineRewardItemAllUnlock(int id) {
  const auto* table = Global::GetData<OnlineRewardConfig>();
  const auto* row = table ? table->GetDataByID(id) : nullptr;
  if (!row) return false;
  return std::all_of(row->ListContainID.begin(), row->ListContainID.end(),
                     [](int dress) { return GetIsItemUnlock(dress); });
}

// Gives the first incomplete set in table order. The result 0 stands both for a missing table and
// for having completed each set.
int Storage::GetCurOnlineRewardID() {
  const auto* table = Global::GetData<OnlineRewardConfig>();
  if (!table) return 0;
  for (const auto& row : table->data_cache)
    if (!GetOnlineRewardItemAllUnlock(row.ID)) return row.ID;
  return 0;
}

// Starts the clock of the first set only; the other sets are left as they are.
void Storage::ResetOnlineRewardItem() {
  const auto* table = Global::GetData<OnlineRewardConfig>();
  if (!table || table->data_cache.empty()) return;
  OnlineRewardItemData first = GetOnlineReward(table->data_cache.front().ID);
  // This runs at each launch, so a clock that has already started must be kept or the waiting time
  // would begin again.
  if (first.UnlockTime != -1) return;
  first.UnlockTime = Utils::GetCurDateTimep();
  first.IsUnlock = true;
  SetOnlineReward(first);
}

// ---- Daily tasks, wheel, launch ----

std::optional<EveryTaskStorage> Storage::LoadEveryTask() {
  return DecodeRecord<EveryTaskStorage>(kTask, GetText(kTask));
}

void Storage::SaveEveryTask(const std::optional<EveryTaskStorage>& taskdata) {
  // None is stored as the empty text, which LoadEveryTask reads back as none.
  SetText(kTask, taskdata ? serial::ToJson(*taskdata) : std::string());
}

void Storage::Reset_Every_Task() {
  DateTime now = Utils::GetNowTime();
  auto next = StoredDate(kTaskTime, Every_Task_Time());
  // A missing or unreadable date resets at once. Otherwise a launch on Monday sets the next reset
  // to midnight, and the first call at or after that moment drops Monday's tasks.
  if (!next || now >= *next) {
    SetEvery_Task_Time(Utils::DateText(Utils::NextMidnight(now)));
    SetText(kTask, "");
  }
  // Called whether or not the day has changed, and after the clearing, so on a new day the hook
  // finds no stored tasks.
  if (ResetEveryTaskHook) ResetEveryTaskHook();
}

// Sets a flag rather than adding to a count, so free turns do not pile up: after three days away
// there is still one.
void Storage::ResetTableData() {
  DateTime now = Utils::GetNowTime();
  auto next = StoredDate(kTableFreeTime, TableFreeTime());
  if (next && now < *next) return;
  SetTableFree(true);
  SetTableFreeTime(Utils::DateText(Utils::NextMidnight(now)));
}

// The resets come before anything that might read the day's state, and the launch is counted once
// per call.
void Storage::ResetStorgeData() {
  Reset_Every_Task();
  ResetTableData();
  ResetOnlineRewardItem();
  PayVipRewardsOwed();
  SetEnter_Count(Enter_Count() + 1);
  int first = CurSelectRoleEditID();
  // Tests for an empty text rather than a failed decode, so a stored look that cannot be read is
  // not overwritten. Without RoleBodyConfig nothing is saved, and a later call can still write the
  // default.
  if (GetText(WithId(kRoleEdit, first)).empty() && Global::GetData<RoleBodyConfig>())
    SaveRoleEditData(RoleEditData(first, "", GameDataTool::GetDefaultRoleBodyData()));
}

// ---- Album ----

void Storage::AddPhoto(const PhotoItemData& pdata) {
  // Appends to the raw text without decoding it, so the records already there stay exactly as they
  // were.
  SetText(kGallery, GetText(kGallery) + kPhotoSeparator + pdata.ToJson());
}

std::vector<PhotoItemData> Storage::GetAllPhotos() {
  std::vector<PhotoItemData> photos;
  // The pieces are views into this string, so it needs a name and must outlive the loop.
  std::string text = GetText(kGallery);
  for (auto piece : SplitText(text, kPhotoSeparator)) {
    if (piece.empty()) continue;
    if (auto photo = DecodePhoto(piece)) photos.push_back(std::move(*photo));
  }
  return photos;
}

// Photos are matched by localPath alone and only the first match goes. Without a match the album
// is not rewritten.
void Storage::DeletePhoto(const PhotoItemData& pdata) {
  auto photos = GetAllPhotos();
  auto it = std::find_if(photos.begin(), photos.end(),
                         [&](const PhotoItemData& p) { return p.localPath == pdata.localPath; });
  if (it == photos.end()) return;
  photos.erase(it);
  WritePhotos(photos);
}

// ---- Saved looks ----

std::optional<RoleEditData> Storage::GetRoleEditData(int id) {
  std::string text = GetText(WithId(kRoleEdit, id));
  if (text.empty()) return std::nullopt;
  auto record = PrefsHelper::GetRoleEditDataByJson(text);
  if (!record) Utils::Error("saved look " + std::to_string(id) + " does not decode, read as none");
  return record;
}

// Writes the record alone; the id list that RemoveRoleEditDataByID edits is not touched here.
void Storage::SaveRoleEditData(const RoleEditData& data) {
  SetText(WithId(kRoleEdit, data.ID), PrefsHelper::GetRoleEditDataJson(data));
}

bool Storage::RemoveRoleEditDataByID(int id) {
  std::string listKey = KeyFor(kRoleEditIds);
  auto ids = PrefsHelper::GetIntList(listKey);
  // The last listed look cannot be removed: with fewer than two ids the call changes nothing and
  // returns false.
  if (ids.size() < 2) return false;
  // Removes each occurrence of the id. An id that is not listed leaves the list as it was, yet its
  // record is still deleted and the result is true.
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  PrefsHelper::SetIntList(listKey, ids);
  Prefs().DeleteKey(KeyFor(WithId(kRoleEdit, id)));
  return true;
}

// ---- VIP ----

VipInfoData Storage::GetVipInfoData() {
  // A missing or unreadable record gives the default one, whose isSuperVip is true, so the super
  // tier is held before anything has been saved.
  return DecodeRecord<VipInfoData>(kVipInfo, GetText(kVipInfo)).value_or(VipInfoData{});
}

void Storage::SaveVipInfoData(const std::optional<VipInfoData>& data) {
  SetText(kVipInfo, serial::ToJson(data.value_or(VipInfoData{})));
}

void Storage::AddNormalVipADs(int ads) {
  VipInfoData vip = GetVipInfoData();
  vip.vipWatchADs += ads;
  SaveVipInfoData(vip);
}

void Storage::AddNormalVipCount(int days) {
  VipInfoData vip = GetVipInfoData();
  DateTime base = Utils::GetNowTime();
  // Days are added to the stored expiry if there is one, otherwise to the present time: an expiry
  // on the 10th plus 3 days gives the 13th.
  if (auto expiry = StoredDate(kVipInfo, vip.normalVipOverdueTimeStr)) base = *expiry;
  // The widening comes before the multiplication: 30000 days are 2592000000 seconds, more than a
  // 32-bit int holds.
  vip.normalVipOverdueTimeStr = Utils::DateText(
      base + std::chrono::seconds(static_cast<std::int64_t>(days) * kSecondsPerDay));
  // The adverts counted so far are used up by the grant, so counting starts again from 0.
  vip.vipWatchADs = 0;
  SaveVipInfoData(vip);
}

// Removes only the expiry; the advert count and the reward flags are kept.
void Storage::ClearNormalVipCount() {
  VipInfoData vip = GetVipInfoData();
  vip.normalVipOverdueTimeStr.clear();
  SaveVipInfoData(vip);
}

// A tier other than SuperVIP sets the normal tier's flag.
void Storage::SetVipRewardStute(VipType vtype, bool hasget) {
  VipInfoData vip = GetVipInfoData();
  if (vtype == VipType::SuperVIP)
    vip.hasGetSuperVipReward = hasget;
  else
    vip.hasGetNormalVipReward = hasget;
  SaveVipInfoData(vip);
}

bool Storage::GetIsAnyVIP() {
  VipInfoData vip = GetVipInfoData();
  if (vip.normalVipOverdueTimeStr.empty()) return vip.isSuperVip;
  auto expiry = StoredDate(kVipInfo, vip.normalVipOverdueTimeStr);
  // An unreadable expiry counts as no normal tier, and so does one with 0 seconds left; the super
  // tier can still make the result true.
  bool normal = expiry && Utils::GetLeftSecond(*expiry, Utils::GetNowTime()) > 0;
  return normal || vip.isSuperVip;
}

void Storage::RecordVipLoginDate(VipType vtype) {
  SetText(std::string(kVipLogin) + std::string(EnumName(vtype)),
          Utils::DateText(Utils::GetNowTime()));
}

// A read that finds no usable date stores the present one and returns it. GetIsFirstLoginDate
// therefore has to be asked before this, since afterwards it answers false.
DateTime Storage::GetVipLoginDate(VipType vtype) {
  std::string suffix = std::string(kVipLogin) + std::string(EnumName(vtype));
  if (auto stored = StoredDate(suffix, GetText(suffix))) return *stored;
  DateTime now = Utils::GetNowTime();
  SetText(suffix, Utils::DateText(now));
  return now;
}

bool Storage::GetIsFirstLoginDate(VipType vtype) {
  return GetText(std::string(kVipLogin) + std::string(EnumName(vtype))).empty();
}

namespace {
// "item:count," per row; a piece that does not read as two numbers is dropped.
std::string OwedText(const std::vector<std::pair<ItemID, int>>& rows) {
  // Item 2 with count 50 becomes "2:50,". The comma after the last row leaves an empty piece,
  // which the reader skips because it has no colon.
  std::string text;
  for (auto [item, count] : rows)
    text += std::to_string(static_cast<int>(item)) + ":" + std::to_string(count) + ",";
  return text;
}
}  // namespace

std::vector<std::pair<ItemID, int>> Storage::GetVipRewardsOwed() {
  std::vector<std::pair<ItemID, int>> rows;
  // The split pieces point into this string, so it is kept for the whole loop.
  const std::string text = GetText(kVipOwed);
  for (std::string_view piece : SplitText(text, ',')) {
    const auto colon = piece.find(':');
    if (colon == std::string_view::npos) continue;
    const auto item = ParseWhole(piece.substr(0, colon));
    const auto count = ParseWhole(piece.substr(colon + 1));
    // The ranges are checked before the casts, so neither conversion can lose digits. From
    // "2:50,x:1,3:-4," only item 2 with count 50 is returned.
    if (!item || !count || *item < 0 || *item > 1000 || *count < 0 || *count > 1000000) continue;
    rows.emplace_back(static_cast<ItemID>(*item), static_cast<int>(*count));
  }
  return rows;
}

// Rows are appended and not summed per item, so each debt keeps its own row for TakeVipRewardOwed
// to find.
void Storage::AddVipRewardsOwed(const std::vector<std::pair<ItemID, int>>& rows) {
  if (rows.empty()) return;
  auto owed = GetVipRewardsOwed();
  owed.insert(owed.end(), rows.begin(), rows.end());
  SetText(kVipOwed, OwedText(owed));
}

void Storage::TakeVipRewardOwed(ItemID item, int count) {
  auto owed = GetVipRewardsOwed();
  // Item and count must both match, and one row is removed: of two equal debts, one stays owed.
  auto it = std::find(owed.begin(), owed.end(), std::pair{item, count});
  if (it == owed.end()) return;
  owed.erase(it);
  SetText(kVipOwed, OwedText(owed));
}

void Storage::PayVipRewardsOwed() {
  const auto owed = GetVipRewardsOwed();
  if (owed.empty()) return;
  // The items are added before the record is cleared, so if the game stops in between, the rows
  // are still owed at the next launch instead of being lost.
  for (auto [item, count] : owed) Add_Item<int>(item, count);
  SetText(kVipOwed, "");
}

// ---- Keys that other features own ----

namespace {
// This and kBuyAd are joined to a dress id and used as whole keys without the product name,
// whereas kJsonConfig goes through GetText and gets the prefix.
constexpr std::string_view kBuy = "buy";
constexpr std::string_view kBuyAd = "buyad";
constexpr std::string_view kJsonConfig = "_jsonconfig";
}  // namespace

// The accessors from here to OnClickNextBtn use their keys whole, so a different product name
// still finds the same values.
std::string Storage::UserId() { return Prefs().GetString(kUserIdKey); }
void Storage::SetUserId(std::string_view id) { Prefs().SetString(kUserIdKey, id); }
std::string Storage::ModelList() { return Prefs().GetString(kModelListKey); }
void Storage::SetModelList(std::string_view json) { Prefs().SetString(kModelListKey, json); }
std::string Storage::ImageModel() { return Prefs().GetString(kImageModelKey); }
void Storage::SetImageModel(std::string_view json) { Prefs().SetString(kImageModelKey, json); }
std::string Storage::OnClickNextBtn() { return Prefs().GetString(kOnClickNextBtnKey); }
void Storage::SetOnClickNextBtn(std::string_view json) {
  Prefs().SetString(kOnClickNextBtnKey, json);
}

// The mark is the text "1", not an int flag, so it must be read and written as a string.
bool Storage::IsComposerItemBought(int dressid) {
  return Prefs().GetString(WithId(kBuy, dressid)) == "1";
}
void Storage::SetComposerItemBought(int dressid) { Prefs().SetString(WithId(kBuy, dressid), "1"); }

// None means either that no rental is stored or that its text is not a number; only the second
// case is logged.
std::optional<std::int64_t> Storage::ComposerRentalStart(int dressid) {
  std::string text = Prefs().GetString(WithId(kBuyAd, dressid));
  if (text.empty()) return std::nullopt;
  auto seconds = ParseWhole(text);
  if (!seconds)
    Utils::Error("saved rental " + std::to_string(dressid) + " does not parse: " + text);
  return seconds;
}
// Overwrites an earlier start, so renting the same dress again begins a new period.
void Storage::SetComposerRentalStart(int dressid, std::int64_t seconds) {
  Prefs().SetString(WithId(kBuyAd, dressid), std::to_string(seconds));
}
void Storage::DeleteComposerRental(int dressid) { Prefs().DeleteKey(WithId(kBuyAd, dressid)); }

float Storage::TotalVideoPlayCount() { return Prefs().GetFloat(kTotalVideoPlayCountKey, 0); }
void Storage::SetTotalVideoPlayCount(float count) {
  Prefs().SetFloat(kTotalVideoPlayCountKey, count);
}

std::string Storage::JsonConfigOverride() { return GetText(kJsonConfig); }

}  // namespace hemline::game
