/*
 * Checks the game's save layer: values land under their exact keys, read back, and fall to a start
 * value when absent or damaged. Key names are spelled out because a renamed key would leave stored
 * values unread. The clock set through SetNow drives whatever depends on the day, such as daily
 * tasks, the wheel, advert unlocks, trials and VIP time. Tests that need items, names or reward
 * sets install those tables first, and whether an item is unlocked depends on the dress-up step as
 * well as on what is stored.
 */
#include "game/data/storage.h"

#include <functional>

#include "data_fixture.h"
#include "game/data/custom_theme_data.h"
#include "game/data/prefs_helper.h"

namespace hemline::game::testing {
namespace {

// Starts each test at noon of one fixed day, so stamps for the coming midnight are known in
// advance. A test moves the clock with SetNow.
class StorageTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    SetNow(2026, 5, 10);
  }
  // Joins prefix and suffix with nothing between them: "Cash" gives "HemlineCash", and a suffix
  // that needs an underscore brings its own, as "_jsonconfig" does.
  std::string Key(std::string_view suffix) { return std::string("Hemline") + std::string(suffix); }
};

TEST_F(StorageTest, FreshInstallReadsTheStartValues) {
  EXPECT_EQ(Storage::Cash(), 0);
  EXPECT_EQ(Storage::Diamond(), 0);
  EXPECT_EQ(Storage::Gold(), 0);
  EXPECT_EQ(Storage::Stars(), 5);
  EXPECT_EQ(Storage::GateTickets(), 5);
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 1);
  EXPECT_TRUE(Storage::Sound());
  EXPECT_TRUE(Storage::Music());
  EXPECT_EQ(Storage::RandFree(), 3);
  EXPECT_EQ(Storage::PhotoBarCount(), 3);
  EXPECT_EQ(Storage::LeftUnlockTimesEveryDay(), 5);
  EXPECT_EQ(Storage::PKRivalAvatarId(), 1000);
  EXPECT_EQ(Storage::PKRivalAvatarName(), "default name");
  EXPECT_FALSE(Storage::IsGuideOver());
  EXPECT_EQ(Storage::DressUpStep(), 0);
  EXPECT_EQ(Storage::CurSelectRoleEditID(), 0);
  EXPECT_FALSE(Storage::LoadEveryTask());
  EXPECT_TRUE(Storage::GetVipInfoData().isSuperVip);
}

// Every integer key: its setter writes exactly the named key and its getter reads it back.
TEST_F(StorageTest, IntegerKeysRoundTripUnderTheirNames) {
  struct Case {
    const char* suffix;
    std::function<void(int)> set;
    std::function<int()> get;
  };
  const Case cases[] = {
      {"Cash", Storage::SetCash, Storage::Cash},
      {"Diamond", Storage::SetDiamond, Storage::Diamond},
      {"Gold", Storage::SetGold, Storage::Gold},
      {"BoxKey", Storage::SetKey, [] { return Storage::Key(); }},
      {"RedGem", Storage::SetStone_Red, Storage::Stone_Red},
      {"YellowGem", Storage::SetStone_Yellow, Storage::Stone_Yellow},
      {"BlueGem", Storage::SetStone_Blue, Storage::Stone_Blue},
      {"item_sony_tv", Storage::SetSony_Tv, Storage::Sony_Tv},
      {"item_mac_book", Storage::SetMac_Book, Storage::Mac_Book},
      {"item_lv_bag", Storage::SetLv_Bag, Storage::Lv_Bag},
      {"item_samsun_phone", Storage::SetSamsun_Phone, Storage::Samsun_Phone},
      {"item_ipad", Storage::SetIpad, Storage::Ipad},
      {"item_dyson_hair_dryer", Storage::SetDyson_Hair_Dryer, Storage::Dyson_Hair_Dryer},
      {"item_switch", Storage::SetSwitch, Storage::Switch},
      {"item_philips_coffee_machine", Storage::SetPhilips_Coffee_Machine,
       Storage::Philips_Coffee_Machine},
      {"item_gucci_perfume", Storage::SetGucci_Perfume, Storage::Gucci_Perfume},
      {"item_chanel_lipstick", Storage::SetChanel_Lipstick, Storage::Chanel_Lipstick},
      {"item_ticket", Storage::SetTicket, Storage::Ticket},
      {"Current_Play_Game_Level", Storage::SetCurrentPlayGameLevel, Storage::CurrentPlayGameLevel},
      {"dress_up_step", Storage::SetDressUpStep, Storage::DressUpStep},
      {"soci_up_step", Storage::SetSociStep, Storage::SociStep},
      {"enter_count", Storage::SetEnter_Count, Storage::Enter_Count},
      {"photo_bar_count", Storage::SetPhotoBarCount, Storage::PhotoBarCount},
      {"Rand_Free", Storage::SetRandFree, Storage::RandFree},
      {"Turntable_Lucky_Percent_Count", Storage::SetTurnTableLuckyPercentCount,
       Storage::TurnTableLuckyPercentCount},
      {"PK_Rival_AvatarId", Storage::SetPKRivalAvatarId, Storage::PKRivalAvatarId},
      {"Judge_CurrProgressValue", Storage::SetJudgeCurrProgressValue,
       Storage::JudgeCurrProgressValue},
      {"OpenJudge_Times", Storage::SetOpenJudgeTimes, Storage::OpenJudgeTimes},
      {"LoginGame_Times", Storage::SetLoginGameTimes, Storage::LoginGameTimes},
      {"LevelResult_Times", Storage::SetLevelResultTimes, Storage::LevelResultTimes},
      {"RepuOpenCount", Storage::SetRepuOpenCount, Storage::RepuOpenCount},
      {"RepuSeleCount", Storage::SetRepuSeleCount, Storage::RepuSeleCount},
      {"LastRepuSeleStar", Storage::SetLastRepuSeleStar, Storage::LastRepuSeleStar},
      {"LeftTimes_AD_Unlock_EveryDay", Storage::SetLeftUnlockTimesEveryDay,
       Storage::LeftUnlockTimesEveryDay},
  };
  int value = 40;
  for (const auto& c : cases) {
    // Each row writes a number that no other row uses, from 41 up, so a setter or getter bound to
    // a neighbour's key shows as a mismatch.
    c.set(++value);
    EXPECT_EQ(prefs.GetInt(Key(c.suffix), -1), value) << c.suffix;
    EXPECT_EQ(c.get(), value) << c.suffix;
  }
  // These values are seeded straight into the store. Five of them are then read as one sum, 5 × 9
  // = 45; a getter that missed its key would break it, as Stars would by giving its start value 5
  // and a sum of 41.
  for (const char* readOnly : {"My_Match_Count", "My_Win_MatchCount", "My_Match_History_High_Score",
                               "item_Stars", "item_Gate_Tickets", "Max_Role_Edit_ID"})
    prefs.SetInt(Key(readOnly), 9);
  EXPECT_EQ(Storage::MyMatchCount() + Storage::MyWinMatchCount() +
                Storage::MyMatchHistoryHighScore() + Storage::Stars() + Storage::GateTickets(),
            45);
  EXPECT_EQ(Storage::CurSelectRoleEditID(), 9);  // defaults to the highest look id
}

TEST_F(StorageTest, FlagsTextsAndFloatsRoundTrip) {
  struct Flag {
    const char* suffix;
    std::function<void(bool)> set;
    std::function<bool()> get;
  };
  const Flag flags[] = {{"sound_status", Storage::SetSound, Storage::Sound},
                        {"music_status", Storage::SetMusic, Storage::Music},
                        {"is_game_guide_over", Storage::SetIsGuideOver, Storage::IsGuideOver},
                        {"Table_Free", Storage::SetTableFree, Storage::TableFree},
                        {"Judge_IsStart", Storage::SetJudgeIsStart, Storage::JudgeIsStart}};
  for (const auto& f : flags) {
    f.set(true);
    EXPECT_EQ(prefs.GetInt(Key(f.suffix), -1), 1) << f.suffix;
    f.set(false);
    // Off is stored as 0 rather than by removing the key; a removed key would give the fallback
    // -1.
    EXPECT_EQ(prefs.GetInt(Key(f.suffix), -1), 0) << f.suffix;
    prefs.SetInt(Key(f.suffix), 2);  // only exactly 1 is true
    EXPECT_FALSE(f.get()) << f.suffix;
  }
  Storage::SetPKRivalAvatarName("Zoe");
  EXPECT_EQ(prefs.GetString(Key("PK_Rival_AvatarName"), ""), "Zoe");
  Storage::SetTableFreeTime("2026-05-11 00:00:00");
  EXPECT_EQ(Storage::TableFreeTime(), "2026-05-11 00:00:00");
  Storage::SetEvery_Task_Time("2026-05-11 00:00:00");
  EXPECT_EQ(prefs.GetString(Key("every_task_time"), ""), "2026-05-11 00:00:00");
  Storage::SetAmazon(2.5f);
  EXPECT_EQ(prefs.GetFloat(Key("AmazonCard"), 0), 2.5f);
}

TEST_F(StorageTest, KeysOtherFeaturesOwnKeepTheirOwnNames) {
  Storage::SetUserId("u42");
  Storage::SetModelList("[1]");
  Storage::SetImageModel("[2]");
  Storage::SetOnClickNextBtn("[3]");
  Storage::SetComposerItemBought(70010);
  // The number does not fit a 32-bit int, so it travels as text and comes back in a wider type.
  Storage::SetComposerRentalStart(70011, 63900000000);
  Storage::SetTotalVideoPlayCount(3);
  EXPECT_EQ(prefs.GetString("userid", ""), "u42");
  EXPECT_EQ(prefs.GetString("ModelList", ""), "[1]");
  EXPECT_EQ(prefs.GetString("ImageModel", ""), "[2]");
  EXPECT_EQ(prefs.GetString("OnClickNextBtn", ""), "[3]");
  EXPECT_EQ(prefs.GetString("buy70010", ""), "1");
  EXPECT_EQ(prefs.GetString("buyad70011", ""), "63900000000");
  // The count is held as a float, so it has to be read with GetFloat; an integer read from this
  // store would give the fallback.
  EXPECT_EQ(prefs.GetFloat("GameData_TotalVideoPlayCount", 0), 3.0f);
  EXPECT_TRUE(Storage::IsComposerItemBought(70010));
  // A rental has its own key, "buyad" plus the id, and does not make the item count as bought.
  EXPECT_FALSE(Storage::IsComposerItemBought(70011));
  EXPECT_EQ(Storage::ComposerRentalStart(70011), 63900000000);
  Storage::DeleteComposerRental(70011);
  EXPECT_FALSE(prefs.HasKey("buyad70011"));
  // A missing rental is an empty optional, which keeps it apart from a start of 0.
  EXPECT_EQ(Storage::ComposerRentalStart(70011), std::nullopt);
  prefs.SetString(Key("_jsonconfig"), "{}");
  EXPECT_EQ(Storage::JsonConfigOverride(), "{}");
}

TEST_F(StorageTest, ItemAccessByIdAndItsEvents) {
  std::vector<int> cash;
  // Listeners get the new total, not the change: setting 10 and then adding 1 must report 10 and
  // 11.
  EventHub::FreshCash.Add([&](int v) { cash.push_back(v); });
  Storage::SetCash(10);
  EXPECT_EQ(Storage::Add_Item<int>(ItemID::Cash, 0), 11);  // a count of 0 adds 1
  EXPECT_EQ(cash, (std::vector{10, 11}));

  // The add returns the sum, 0 + 5, but a later load still gives 0, so stars are not stored
  // through this id.
  EXPECT_EQ(Storage::Add_Item<int>(ItemID::Star, 5), 5);
  EXPECT_EQ(Storage::Load_Item<int>(ItemID::Star), 0);
  // By id, gate tickets work on the Ticket counter, which goes from 0 to 2. GateTickets reads a
  // different key and keeps its start value of 5.
  EXPECT_EQ(Storage::Add_Item<int>(ItemID::GateTicket, 2), 2);
  EXPECT_EQ(Storage::Ticket(), 2);
  EXPECT_EQ(Storage::GateTickets(), 5);
  EXPECT_EQ(Storage::Add_Item<int>(ItemID::Macbook, 3), 3);
  EXPECT_EQ(Storage::Mac_Book(), 3);
  Storage::SetAmazon(1.5f);
  // The type argument must match how the item is held. The card is a float and cash an int, so
  // these two loads give 0 although 1.5 and 11 are stored.
  EXPECT_EQ(Storage::Load_Item<int>(ItemID::AmazonCard), 0);
  EXPECT_EQ(Storage::Load_Item<float>(ItemID::Cash), 0.0f);
  EXPECT_EQ(Storage::Add_Item<float>(ItemID::AmazonCard, 0.5f), 2.0f);

  // Entities and stones are separate groups. An id from outside the group gives -1, which cannot
  // be mistaken for owning none.
  EXPECT_EQ(Storage::Load_Entity(ItemID::Cash), -1);
  EXPECT_EQ(Storage::Load_Stone(ItemID::Gold), -1);
  Storage::Save_Stone(ItemID::BlueGem, 4);
  EXPECT_EQ(Storage::Load_Item<int>(ItemID::BlueGem), 4);

  int rand_info = 0;
  EventHub::FreshRandInfo.Set([&] { ++rand_info; });
  Storage::SetRandFree(2);
  EXPECT_EQ(rand_info, 1);
}

TEST_F(StorageTest, PlayerRecordIsMadeOnceAndDamageReadsAsNone) {
  auto names = std::make_unique<GirlNameConfig>();
  // Only one name is on offer, so the record made below is the same on each run.
  names->data_cache = {{{"Ava"}}, {{}}};
  Install(std::move(names));
  // Reading with no record stored makes one and saves it, which is why the text can be checked
  // without any explicit save.
  PlayerInfoData first = Storage::GetPlayerInfoData();
  EXPECT_EQ(first.playerName, "Ava");
  EXPECT_EQ(first.playIconID, 1000);
  EXPECT_EQ(prefs.GetString(Key("player_info_data"), ""),
            R"({"playerName":"Ava","playIconID":1000,"playerLv":1})");

  Storage::SetCash(7);
  // The three forms are text that is not JSON, fields of the wrong type, and an array in place of
  // an object. Each must read as though nothing were stored: the VIP record gives its start values
  // and the tasks give none. Other keys, such as Cash, stay untouched.
  for (const char* damaged : {"{not json", R"({"vipWatchADs":"x","taskcache":5})", "[]"}) {
    prefs.SetString(Key("player_vip_info_data"), damaged);
    prefs.SetString(Key("every_task"), damaged);
    EXPECT_TRUE(Storage::GetVipInfoData().isSuperVip) << damaged;
    EXPECT_FALSE(Storage::LoadEveryTask()) << damaged;
  }
  EXPECT_EQ(Storage::Cash(), 7);
}

TEST_F(StorageTest, UnlockRuleAndTrials) {
  InstallCatalogue();
  // An id without a catalogue row is locked even at step 0.
  EXPECT_FALSE(Storage::GetIsItemUnlock(999));
  EXPECT_TRUE(Storage::GetIsItemUnlock(kGoldShoes));  // step 0: everything is unlocked
  // From here on the way an item is sold decides: free shoes are open, gold ones need an unlock or
  // a trial.
  Storage::SetDressUpStep(1);
  EXPECT_TRUE(Storage::GetIsItemUnlock(kFreeShoes));
  EXPECT_FALSE(Storage::GetIsItemUnlock(kGoldShoes));

  // The trial finds the dresses of list 1 through this global context, so it must be built before
  // the trial starts.
  Global::CTD = CustomThemeData::Build(1, 1);
  // The order matters: ending the trial must lock the gold shoes it opened, yet leave this earlier
  // unlock in place.
  Storage::SetItemUnlockForever(kDiamondShoes, true);  // bought before the trial
  Storage::SetSholistOnTrialTime(1);
  // The stamp is the coming midnight, not the moment the trial began.
  EXPECT_EQ(Storage::GetSholistOnTrialTime(1), "2026-05-11 00:00:00");
  EXPECT_TRUE(Storage::GetIsItemUnlock(kGoldShoes));
  Storage::ResetSholistOnTrialTime(1);
  EXPECT_EQ(Storage::GetSholistOnTrialTime(1), "");
  EXPECT_FALSE(Storage::GetIsItemUnlock(kGoldShoes));
  EXPECT_TRUE(Storage::GetIsItemUnlock(kDiamondShoes));

  Storage::SetSholistOnTrialTime(77);  // not in the context: only the key
  EXPECT_FALSE(Storage::GetSholistOnTrialTime(77).empty());
}

TEST_F(StorageTest, OnlineRewardSetsOpenInTurn) {
  InstallCatalogue();
  Storage::SetDressUpStep(1);
  auto sets = std::make_unique<OnlineRewardConfig>();
  sets->data_cache = {{.ID = 1, .ListContainID = {kFreeShoes}},
                      {.ID = 2, .ListContainID = {kGoldShoes}},
                      {.ID = 3, .ListContainID = {kWing}}};
  Install(std::move(sets));
  // A set opens once the one before it is fully unlocked. Set 1 holds only free shoes, so set 2 is
  // open; its gold shoes are still locked, so set 3 stays shut. The current set is the first with
  // something left to unlock, here 2.
  EXPECT_TRUE(Storage::GetIsUnlockOnlineReward(1));
  EXPECT_TRUE(Storage::GetIsUnlockOnlineReward(2));
  EXPECT_FALSE(Storage::GetIsUnlockOnlineReward(3));
  EXPECT_FALSE(Storage::GetIsUnlockOnlineReward(9));
  EXPECT_EQ(Storage::GetCurOnlineRewardID(), 2);
  Storage::SetItemUnlockForever(kGoldShoes, true);
  Storage::SetItemUnlockForever(kWing, true);
  // With each set complete, even id 9, which has no row, reads as open, and a current id of 0
  // means that no set is left.
  EXPECT_TRUE(Storage::GetIsUnlockOnlineReward(9));
  EXPECT_EQ(Storage::GetCurOnlineRewardID(), 0);

  engine.SetUtc(std::chrono::sys_seconds{std::chrono::seconds{1700000000}});
  Storage::ResetOnlineRewardItem();
  // A record is the set's id, the time in Unix seconds and a flag, joined by underscores. The
  // reset writes one for the first set only.
  EXPECT_EQ(prefs.GetString(Key("online_reward_item1"), ""), "1_1700000000_True");
  EXPECT_EQ(prefs.GetString(Key("online_reward_item2"), ""), "");
  // A record with no time part reads as time 0, while one that cannot be parsed reads as -1.
  prefs.SetString(Key("online_reward_item2"), "2");
  EXPECT_EQ(Storage::GetOnlineReward(2).UnlockTime, 0);
  prefs.SetString(Key("online_reward_item3"), "x_y");
  EXPECT_EQ(Storage::GetOnlineReward(3).UnlockTime, -1);
}

TEST_F(StorageTest, DailyTaskRolloverAtMidnight) {
  int drawn = 0;
  // The hook is static and captures a local by reference, so it must be cleared before the test
  // ends; a later rollover would otherwise call into a variable that no longer exists.
  Storage::ResetEveryTaskHook = [&] { ++drawn; };
  Storage::SaveEveryTask(EveryTaskStorage{.totalrewardprogress = 2});
  // With no rollover time stored, the first call counts as due: it drops the saved tasks and
  // stores the coming midnight.
  Storage::Reset_Every_Task();
  EXPECT_EQ(Storage::Every_Task_Time(), "2026-05-11 00:00:00");
  EXPECT_FALSE(Storage::LoadEveryTask());

  Storage::SaveEveryTask(EveryTaskStorage{.totalrewardprogress = 2});
  SetNow(2026, 5, 10, 23, 59, 59);
  Storage::Reset_Every_Task();
  EXPECT_EQ(Storage::LoadEveryTask()->totalrewardprogress, 2);
  // The boundary belongs to the new day: one second earlier the tasks were kept, and at midnight
  // exactly they go.
  SetNow(2026, 5, 11, 0, 0, 0);
  Storage::Reset_Every_Task();
  EXPECT_FALSE(Storage::LoadEveryTask());
  // The hook runs on each of the three calls, including the one that kept the tasks.
  EXPECT_EQ(drawn, 3);
  Storage::ResetEveryTaskHook = nullptr;
}

TEST_F(StorageTest, LaunchResetsWheelAndCounts) {
  Storage::ResetStorgeData();
  EXPECT_TRUE(Storage::TableFree());
  EXPECT_EQ(Storage::TableFreeTime(), "2026-05-11 00:00:00");
  EXPECT_EQ(Storage::Enter_Count(), 1);
  EXPECT_FALSE(Storage::GetRoleEditData(0));  // no default look loaded: nothing to save

  InstallCatalogue();
  // The free turn is used up and the game launched again on the same day; the launch must not hand
  // the turn back.
  Storage::SetTableFree(false);
  Storage::ResetStorgeData();
  EXPECT_FALSE(Storage::TableFree());
  auto first = Storage::GetRoleEditData(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->RoleData.dicBodyID().Get(GoodsType::Body), kSkin);
  // The first look is changed here and launched again below, to show that a launch fills in look 0
  // only when it is missing and never overwrites the player's edits.
  first->RoleData.dicBodyID()[GoodsType::Wing] = kWing;
  Storage::SaveRoleEditData(*first);
  SetNow(2026, 5, 11, 0, 0, 0);
  Storage::ResetStorgeData();
  EXPECT_TRUE(Storage::TableFree());
  // One is added at each launch, three so far, and a new day does not restart the count.
  EXPECT_EQ(Storage::Enter_Count(), 3);
  EXPECT_EQ(Storage::GetRoleEditData(0)->RoleData.dicBodyID().Get(GoodsType::Wing), kWing);
}

TEST_F(StorageTest, AdvertUnlocksRefillOnANewDay) {
  SetNow(2026, 5, 10, 23, 0);
  EXPECT_EQ(Storage::LeftUnlockTimesEveryDay(), 5);
  Storage::SetLeftUnlockTimesEveryDay(1);
  EXPECT_EQ(Storage::LeftUnlockTimesEveryDay(), 1);
  // Only ninety minutes have passed, but the date has changed: the refill goes by calendar day,
  // not by elapsed hours. The recorded time is then the current one, not a midnight.
  SetNow(2026, 5, 11, 0, 30);
  EXPECT_EQ(Storage::LeftUnlockTimesEveryDay(), 5);
  EXPECT_EQ(Storage::ResetUnlockTimeRecordEveryDay(), "2026-05-11 00:30:00");
}

TEST_F(StorageTest, VipRecord) {
  prefs.SetString(Key("player_vip_info_data"),
                  R"({"vipWatchADs":19,"normalVipOverdueTimeStr":"2026-05-08 12:00:00"})");
  // Days are added to the stored expiry even when it has passed: noon on the 8th plus 3 is noon on
  // the 11th. Counting from the clock, which stands at the 10th, would give the 13th. The advert
  // count starts again from 0.
  Storage::AddNormalVipCount(3);
  VipInfoData vip = Storage::GetVipInfoData();
  EXPECT_EQ(vip.normalVipOverdueTimeStr, "2026-05-11 12:00:00");
  EXPECT_EQ(vip.vipWatchADs, 0);
  Storage::AddNormalVipADs(2);
  Storage::SetVipRewardStute(VipType::SuperVIP, true);
  Storage::SetVipRewardStute(VipType::NormalVIP, true);
  // isSuperVip was absent from the stored text, yet it is written as true, because the start value
  // is carried into the record on saving.
  EXPECT_EQ(prefs.GetString(Key("player_vip_info_data"), ""),
            R"({"vipWatchADs":2,"normalVipOverdueTimeStr":"2026-05-11 12:00:00",)"
            R"("hasGetNormalVipReward":true,"isSuperVip":true,"hasGetSuperVipReward":true})");
  EXPECT_TRUE(Storage::GetIsAnyVIP());
  Storage::ClearNormalVipCount();
  EXPECT_EQ(Storage::GetVipInfoData().normalVipOverdueTimeStr, "");

  // After these reads the current time is on record without an explicit write. The key ends in the
  // VIP type's name, so each type keeps its own login date.
  EXPECT_TRUE(Storage::GetIsFirstLoginDate(VipType::NormalVIP));
  EXPECT_EQ(Storage::GetVipLoginDate(VipType::NormalVIP), local);
  EXPECT_EQ(prefs.GetString(Key("record_login_date_timeNormalVIP"), ""), "2026-05-10 12:00:00");
  SetNow(2026, 5, 12);
  Storage::RecordVipLoginDate(VipType::SuperVIP);
  EXPECT_EQ(prefs.GetString(Key("record_login_date_timeSuperVIP"), ""), "2026-05-12 12:00:00");
}

TEST_F(StorageTest, AlbumAddsAndDeletesByPath) {
  auto photo = [](std::string path) {
    PhotoItemData p;
    p.dicBodyID[GoodsType::Hair] = kHair;
    p.dicMaskSwitch[GoodsType::Top] = true;
    p.listDeco = {GoodsData{.goodsValue = 9, .goodsPos = {1, 2, 0}}};
    p.localPath = std::move(path);
    return p;
  };
  Storage::AddPhoto(photo("a.jpg"));
  // The stored form: look, stickers and masks as JSON, then the file, each part after "^".
  EXPECT_EQ(prefs.GetString(Key("game_gallerydata"), ""),
            R"(|{"keys":[11],"values":[301]}^{"target":[{"goodsName":31,"goodsValue":9,)"
            R"("goodsPos":{"x":1.0,"y":2.0,"z":0.0},"goodsIconScale":{"x":1.0,"y":1.0,"z":1.0},)"
            R"("goodsItemScale":1.0,"goodsRotate":0.0}]}^{"keys":[4],"values":[true]}^a.jpg)");
  Storage::AddPhoto(photo("b.jpg"));
  // The same path is stored twice, so that the delete below can show it takes the first match
  // only: a, b, a becomes b, a.
  Storage::AddPhoto(photo("a.jpg"));
  auto photos = Storage::GetAllPhotos();
  ASSERT_EQ(photos.size(), 3u);
  EXPECT_EQ(photos[1].localPath, "b.jpg");
  EXPECT_EQ(photos[0].listDeco, photo("a.jpg").listDeco);
  EXPECT_EQ(photos[0].dicBodyID, photo("a.jpg").dicBodyID);

  Storage::DeletePhoto(photo("a.jpg"));
  photos = Storage::GetAllPhotos();
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_EQ(photos[0].localPath, "b.jpg");
  EXPECT_EQ(photos[1].localPath, "a.jpg");

  // A damaged photo is left out; the others survive.
  prefs.SetString(Key("game_gallerydata"),
                  prefs.GetString(Key("game_gallerydata"), "") + "|{broken^x^y^c.jpg");
  EXPECT_EQ(Storage::GetAllPhotos().size(), 2u);
  // Deleting writes back only the photos that could be read, so the damaged entry disappears as
  // well. The key itself stays with empty text; a removed key would give "?".
  Storage::DeletePhoto(photo("b.jpg"));
  Storage::DeletePhoto(photo("a.jpg"));
  EXPECT_EQ(prefs.GetString(Key("game_gallerydata"), "?"), "");
}

TEST_F(StorageTest, SavedLooks) {
  InstallCatalogue();
  RoleEditData look(4, "Gala", GameDataTool::GetDefaultRoleBodyData());
  look.RoleData.dicBodyID()[GoodsType::Wing] = kWing;
  Storage::SaveRoleEditData(look);
  auto back = Storage::GetRoleEditData(4);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->RoleName, "Gala");
  EXPECT_EQ(back->RoleData.dicBodyID(), look.RoleData.dicBodyID());
  prefs.SetString(Key("role_edit_data5"), "five^x^");
  EXPECT_FALSE(Storage::GetRoleEditData(5));
  EXPECT_FALSE(Storage::GetRoleEditData(6));

  // Removal is refused when no id list is stored and when 4 is its only entry. With 4, 0, 4 it
  // succeeds, takes out both copies of 4 and deletes the saved look under that id.
  EXPECT_FALSE(Storage::RemoveRoleEditDataByID(4));
  PrefsHelper::SetIntList(Key("game_all_role_edit_id"), {4});
  EXPECT_FALSE(Storage::RemoveRoleEditDataByID(4));
  PrefsHelper::SetIntList(Key("game_all_role_edit_id"), {4, 0, 4});
  EXPECT_TRUE(Storage::RemoveRoleEditDataByID(4));
  EXPECT_EQ(prefs.GetString(Key("game_all_role_edit_id"), ""), "0,");
  EXPECT_FALSE(prefs.HasKey(Key("role_edit_data4")));
}

}  // namespace
}  // namespace hemline::game::testing
