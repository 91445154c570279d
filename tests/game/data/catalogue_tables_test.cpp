/*
 * Checks the lookups over dresses, shop lists, categories and default looks against the small
 * catalogue that the shared fixture installs. The tables are reached through Global, as the
 * fixture registered them, and the expected numbers follow from the fixture's rows, so a change
 * there has to be carried over here. The later tests work on looks, which are handed out as copies
 * and can be altered without touching the table.
 */
#include "game/data/catalogue_tables.h"

#include "data_fixture.h"

namespace hemline::game::testing {
namespace {

class CatalogueTest : public DataTest {
 protected:
  // The base has to run first: it begins Global, and InstallCatalogue then adds its tables to
  // Global's list.
  void SetUp() override {
    DataTest::SetUp();
    InstallCatalogue();
  }
  const DressConfig& dresses() { return *Global::GetData<DressConfig>(); }
};

TEST_F(CatalogueTest, DressPositionCountsOnlyItsCategory) {
  // The diamond shoes are the fifth dress in the table but the third pair of shoes, hence 2. An id
  // that isn't in the table gives -1.
  EXPECT_EQ(dresses().GetIndexByID(kDiamondShoes), 2);
  EXPECT_EQ(dresses().GetIndexByID(kFreeShoes), 0);
  EXPECT_EQ(dresses().GetIndexByID(-1), -1);
  EXPECT_EQ(dresses().GetIndexByID(999), -1);
  // The two hair rows list {5, 0, -1, 6} and {6, 7}. Zero and negative ids are dropped, while the
  // repeated 6 stays twice.
  EXPECT_EQ(dresses().GetAllPieceIdByUnLocal(), (std::vector<int>{5, 6, 6, 7}));
}

TEST_F(CatalogueTest, UnlockedDressesFollowTheUnlockRule) {
  Storage::SetDressUpStep(1);
  Storage::SetItemUnlockForever(kDiamondShoes, true);
  auto unlocked = dresses().GetUnlockDataListByType(GoodsType::Shoes);
  // The free pair needs no stored unlock, the diamond pair has one, and the gold pair has neither
  // and is left out.
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[0]->ID, kFreeShoes);
  EXPECT_EQ(unlocked[1]->ID, kDiamondShoes);
}

TEST_F(CatalogueTest, ShopListsAndCategories) {
  const auto& shops = *Global::GetData<ShopListConfig>();
  auto shoes = shops.GetShopList("ShopList_All", GoodsType::Shoes);
  ASSERT_TRUE(shoes);
  ASSERT_EQ(shoes->size(), 3u);  // tile 3 is not offered
  EXPECT_EQ((*shoes)[0]->ID, 1);
  // Tile 4 is offered but lists no dresses, and it still counts as the second of the three.
  EXPECT_EQ((*shoes)[2]->ID, 5);
  // List names are matched with their case.
  EXPECT_FALSE(shops.GetShopList("shoplist_all", GoodsType::Shoes));
  EXPECT_EQ(shops.GetShopListByName("ShopList_All")->size(), 5u);
  // Asking with a category hides the closed tile 3, while asking by id alone still finds it.
  EXPECT_EQ(shops.GetShopData("ShopList_All", GoodsType::Shoes, 3), nullptr);
  EXPECT_EQ(shops.GetShopData("ShopList_All", 3)->ID, 3);

  const auto& types = *Global::GetData<TypeConfig>();
  EXPECT_EQ(types.GetDataListByRole().size(), 3u);
  // Hair belongs to DressUp but isn't open, so the open list has one entry and the full list two.
  EXPECT_EQ(types.GetDataListByOpenPrimpType(PrimpType::DressUp).size(), 1u);
  EXPECT_EQ(types.GetDataListByPrimpType(PrimpType::DressUp).size(), 2u);
}

TEST_F(CatalogueTest, DefaultLooksAreCopiesMergedInOrder) {
  const auto& body = *Global::GetData<RoleBodyConfig>();
  RoleBodyData plain = body.GetDefaultData(BodyIdMap{}, MaskSwitchMap{});
  std::vector<GoodsType> order;
  for (const auto& [type, id] : plain.dicBodyID()) order.push_back(type);
  EXPECT_EQ(order, (std::vector{GoodsType::Body, GoodsType::Hair, GoodsType::Shoes}));

  // Shoes replace the default pair, the wing is added, and hair, which isn't named here, comes
  // from the default.
  BodyIdMap ids;
  ids[GoodsType::Shoes] = kGoldShoes;
  ids[GoodsType::Wing] = kWing;
  RoleBodyData worn = body.GetDefaultData(ids, MaskSwitchMap{}, 0.5f, PrimpType::MakeUp);
  EXPECT_EQ(worn.dicBodyID().Get(GoodsType::Shoes), kGoldShoes);
  EXPECT_EQ(worn.dicBodyID().Get(GoodsType::Hair), kHair);
  EXPECT_EQ(worn.scale, 0.5f);
  EXPECT_EQ(worn.primpType, PrimpType::MakeUp);
  // Changing a handed-out look leaves the default alone.
  EXPECT_EQ(body.GetDefaultData().dicBodyID().Get(GoodsType::Shoes), kFreeShoes);

  worn.dicMaskSwitch()[GoodsType::Hat] = false;
  body.ResetData(worn);
  EXPECT_EQ(worn.dicBodyID().Get(GoodsType::Shoes), kFreeShoes);
  EXPECT_EQ(worn.dicBodyID().Get(GoodsType::Wing), kWing);  // not in the default: kept
  EXPECT_TRUE(worn.dicMaskSwitch().Get(GoodsType::Hat));
}

TEST_F(CatalogueTest, TableLookLaterRowOfACategoryWins) {
  RoleBodyData look;
  // Two rows for Top collapse into one entry holding false, the value of the second row.
  look.defaultmaskList = {{GoodsType::Top, true}, {GoodsType::Top, false}};
  EXPECT_FALSE(look.dicMaskSwitch().Get(GoodsType::Top, true));
  EXPECT_EQ(look.dicMaskSwitch().size(), 1u);
}

}  // namespace
}  // namespace hemline::game::testing
