/*
 * Begins the game's shared state anew for each test and offers helpers to fill it. SetUp begins
 * Global, the event hub, the data tool and then Storage on the fixture's own preferences; a test
 * adds tables through Install or InstallCatalogue, and the code under test finds them with
 * Global::GetData. TearDown begins Global and the event hub once more, so a test's tables and
 * listeners are not carried into the next one. A derived fixture that overrides SetUp has to call
 * this one before it installs anything.
 */
#pragma once
// A launch over in-memory preferences with a tiny hand-made catalogue: enough rows to show each
// lookup's rules, nothing more.

#include <gtest/gtest.h>

#include <memory>

#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/test_clock.h"
#include "game/app/utils.h"
#include "game/data/catalogue_tables.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "memory_preferences.h"

namespace hemline::game::testing {

// Dress ids of the fixture.
inline constexpr int kFreeShoes = 101;
// The hundreds tell the category: 1 for shoes, 2 for body, 3 for hair, 4 for wings.
inline constexpr int kGoldShoes = 102;
inline constexpr int kDiamondShoes = 103;
inline constexpr int kSkin = 201;
inline constexpr int kHair = 301;
inline constexpr int kPaidHair = 302;
inline constexpr int kWing = 401;

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global::Begin();
    EventHub::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs);
  }
  void TearDown() override {
    Global::Begin();
    EventHub::Begin();
  }

  // Sets the clock to a local date and time.
  void SetNow(int y, unsigned m, unsigned d, int h = 12, int min = 0, int s = 0) {
    using namespace std::chrono;
    // The time is local, with no time zone applied, and noon is the default. It is kept in local
    // so a test can work out later moments from it.
    local = local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
    engine.SetLocal(local);
  }

  template <class T>
  T& Install(std::unique_ptr<T> table) {
    // The reference is taken before the pointer is moved away. It stays valid afterwards because
    // the move changes the owner and not the table's address, and it lasts as long as Global keeps
    // the table.
    T& ref = *table;
    Global::config_datas.push_back(std::move(table));
    return ref;
  }

  // Most rows are local and have no pieces, so those are the defaults; the two hair rows set both.
  static DressData Dress(int id, GoodsType type, UnlockType sell, bool local = true,
                         std::vector<int> pieces = {}) {
    DressData dress;
    dress.ID = id;
    dress.GoodsTy = type;
    dress.SellType = sell;
    dress.IsLocalRes = local;
    dress.ContainPieceID = std::move(pieces);
    return dress;
  }

  // Dresses, categories, a shop list and a default look.
  void InstallCatalogue() {
    auto dresses = std::make_unique<DressConfig>();
    // The shoes are spread over the table on purpose of the lookups: their rows are 0, 2 and 4, so
    // a position within the category differs from the row number.
    dresses->data_cache = {Dress(kFreeShoes, GoodsType::Shoes, UnlockType::Free),
                           Dress(kSkin, GoodsType::Body, UnlockType::Def),
                           Dress(kGoldShoes, GoodsType::Shoes, UnlockType::Gold),
                           Dress(kHair, GoodsType::Hair, UnlockType::Free, false, {5, 0, -1, 6}),
                           Dress(kDiamondShoes, GoodsType::Shoes, UnlockType::Diamond),
                           Dress(kPaidHair, GoodsType::Hair, UnlockType::Gold, false, {6, 7}),
                           Dress(kWing, GoodsType::Wing, UnlockType::AD)};
    Install(std::move(dresses));

    auto types = std::make_unique<TypeConfig>();
    // Hair is the one closed category, which separates lookups that ask for open ones from those
    // that don't.
    types->data_cache = {
        TypeData{.ID = GoodsType::Shoes, .PrimpTy = PrimpType::DressUp, .IsOpen = true},
        TypeData{.ID = GoodsType::Lipstick, .PrimpTy = PrimpType::MakeUp, .IsOpen = true},
        TypeData{.ID = GoodsType::Hair, .PrimpTy = PrimpType::DressUp, .IsOpen = false},
        TypeData{.ID = GoodsType::Sticker, .PrimpTy = PrimpType::Album, .IsOpen = true}};
    Install(std::move(types));

    auto shops = std::make_unique<ShopListConfig>();
    ShopList all{.name = "ShopList_All"};
    // Tile 3 is closed, tile 4 is open but empty, and tile 5 offers the same free shoes as the
    // closed tile 3.
    all.datacache = {
        ShopListData{.ID = 1,
                     .GoodsTy = GoodsType::Shoes,
                     .ListDressID = {kGoldShoes, kDiamondShoes},
                     .IsOpen = true},
        ShopListData{.ID = 2, .GoodsTy = GoodsType::Hair, .ListDressID = {kHair}, .IsOpen = true},
        ShopListData{
            .ID = 3, .GoodsTy = GoodsType::Shoes, .ListDressID = {kFreeShoes}, .IsOpen = false},
        ShopListData{.ID = 4, .GoodsTy = GoodsType::Shoes, .ListDressID = {}, .IsOpen = true},
        ShopListData{
            .ID = 5, .GoodsTy = GoodsType::Shoes, .ListDressID = {kFreeShoes}, .IsOpen = true}};
    shops->shoplist_cache = {all};
    Install(std::move(shops));

    auto body = std::make_unique<RoleBodyConfig>();
    // The default look wears three dresses and sets two masks, Top off and Hat on, so both mask
    // values occur.
    body->default_data.defaultdressList = {
        {GoodsType::Body, kSkin}, {GoodsType::Hair, kHair}, {GoodsType::Shoes, kFreeShoes}};
    body->default_data.defaultmaskList = {{GoodsType::Top, false}, {GoodsType::Hat, true}};
    Install(std::move(body));

    auto themes = std::make_unique<ThemeConfig>();
    // Theme 1 counts Gloves, which no tile of its shop list offers. Theme 2 has no tasks and names
    // a list that doesn't exist.
    themes->data_cache = {ThemeData{.ID = 1,
                                    .ThemeTask = {11, 12},
                                    .ShopListName = "ShopList_All",
                                    .IncludeType = {GoodsType::Shoes, GoodsType::Gloves}},
                          ThemeData{.ID = 2, .ShopListName = "missing"}};
    Install(std::move(themes));

    auto tasks = std::make_unique<ThemeTaskConfig>();
    // The ids match the tasks listed by theme 1.
    tasks->data_cache = {ThemeTaskData{.ID = 11}, ThemeTaskData{.ID = 12}};
    Install(std::move(tasks));

    auto levels = std::make_unique<LevelConfig>();
    levels->data_cache = {LevelData{.ID = 1}};
    Install(std::move(levels));
  }

  ClockedEngine engine;
  MemoryPreferences prefs;
  // Stays at the epoch until SetNow is called.
  DateTime local{};
};

}  // namespace hemline::game::testing
