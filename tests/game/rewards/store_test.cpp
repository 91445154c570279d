// The store on its real template: its two shelves, the scroll to a currency, and the VIP tile.

#include <gtest/gtest.h>

#include "game/rewards/store_view.h"
#include "game/rewards/vip_store_view.h"
#include "reward_screen_fixture.h"

namespace hemline::game::testing {
namespace {

// Opens the store for a given currency and checks its shelves against the product table, then
// follows the list's vertical position as it scrolls. The currency arrives in the view data at
// opening or through MoveToTarget later. Scrolling is delayed and animated, so each position is
// read only after enough frames have run.
class StoreTest : public RewardScreenTest {
 protected:
  static ViewDataPtr For(ItemID item) {
    auto data = std::make_shared<StoreViewData>();
    data->productid = item;
    return data;
  }
  float ListY(StoreView& store) { return store.productContent->anchoredPosition().y; }
};

TEST_F(StoreTest, ShelvesHoldEveryAdvertTileAndTheVipTile) {
  StoreView& store = Open<StoreView>(For(ItemID::Cash));
  ASSERT_NE(store.AdBunk, nullptr);
  ASSERT_NE(store.VipBunk, nullptr);
  EXPECT_TRUE(store.isInitDone);
  const auto rows = Global::GetData<StoreConfig>()->GetAdProducts();
  // The sizes must match first, as the loop indexes both lists together and expects the tiles in
  // row order.
  ASSERT_EQ(store.AdBunk->adCache.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(store.AdBunk->adCache[i]->textNum->text(), std::to_string(rows[i]->rewardbase));
  EXPECT_EQ(store.AdBunk->textTitle->text(), "AD");
  EXPECT_EQ(store.VipBunk->textTitle->text(), "VIP");
  EXPECT_EQ(store.VipBunk->vipCache.size(), 1u);
  RunFor(0.3);
  Draw("store-cash");
}

TEST_F(StoreTest, ACurrencyCounterScrollsTheListHalfASecondLaterAndOnlyOnce) {
  StoreView& store = Open<StoreView>(For(ItemID::Diamond));
  RunFor(0.1);
  const float middle = ListY(store);
  // Half the list's height, or as far as the list can go.
  const float list = store.productContent->size().y;
  const float view = store.productList->GetComponent<engine::RectTransform>()->size().y;
  ASSERT_GT(list, view);
  // A list of 1000 in a view of 700 can scroll only 300, so the lower value wins over its half,
  // 500.
  EXPECT_NEAR(middle, std::min(list / 2, list - view), 1);
  store.MoveToTarget(ItemID::Cash);
  // Just short of the half second, so the list must not have moved yet; the following 0.6 covers
  // the rest of the wait and the scroll.
  RunFor(0.45);
  EXPECT_FLOAT_EQ(ListY(store), middle);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(ListY(store), 0);
  // Asking for the currency already shown must leave the list at 0.
  store.MoveToTarget(ItemID::Cash);
  RunFor(1.2);
  EXPECT_FLOAT_EQ(ListY(store), 0);
  store.MoveToTarget(ItemID::Diamond);
  RunFor(1.2);
  EXPECT_NEAR(ListY(store), middle, 1);
  Draw("store-diamond");
}

TEST_F(StoreTest, ReopenedWithoutDataItStaysWhereItWasAndTheVipTileLeadsToTheClub) {
  StoreView& store = Open<StoreView>(For(ItemID::Diamond));
  RunFor(0.1);
  const float middle = ListY(store);
  // Null data must not clear the earlier request: Diamond and the scroll position both stay.
  store.Open(nullptr);
  EXPECT_EQ(store.viewData->productid, ItemID::Diamond);
  EXPECT_FLOAT_EQ(ListY(store), middle);

  Click(store.VipBunk->vipCache.front()->btnClick.Get());
  EXPECT_FALSE(vm_->IsViewOpened<StoreView>());
  EXPECT_TRUE(vm_->IsViewOpened<VipStoreView>());
}

}  // namespace
}  // namespace hemline::game::testing
