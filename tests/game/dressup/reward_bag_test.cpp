// The pop-up that shows a newly unlocked item: it draws the item and can be dismissed only after
// its first two seconds. A picker tile opens it when a tap unlocks its item.

#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/dressup/custom_item.h"
#include "game/dressup/reward_views.h"
#include "game/photo/photo_fixture.h"
#include "game/studio/role/role_part_icon.h"

namespace hemline::game::testing {
namespace {

class RewardBagTest : public PhotoTest {};

TEST_F(RewardBagTest, DrawsTheItemAndClosesOnlyAfterTwoSeconds) {
  auto& bag = Make<RewardBagView>("RewardBagView");
  auto data = std::make_shared<RewardBagViewData>();
  data->dressID = FirstSticker();
  std::vector<int> closed;
  data->closeCallback = [&closed](int dress) { closed.push_back(dress); };
  bag.Init(data);
  bag.Open(data);
  ASSERT_TRUE(bag.rolePartIcon);
  EXPECT_TRUE(bag.rolePartIcon->gameObject().activeInHierarchy());

  RunFor(1.5);
  bag.btnBg->Click();  // too early: nothing happens
  EXPECT_TRUE(bag.gameObject().activeSelf());
  EXPECT_TRUE(closed.empty());

  RunFor(0.6);
  bag.btnBg->Click();
  EXPECT_FALSE(bag.gameObject().activeSelf());
  EXPECT_EQ(closed, std::vector<int>{data->dressID});
}

// The sticker picker's tile for one item, with the pop-up under a view manager as the game has it.
class RewardBagFromTileTest : public PhotoTest {
 protected:
  RewardBagFromTileTest() {
    ViewManager::Begin();
    engine::GameObject& hub = engine::GameObject::CreateRect("Hub");
    vm_ = &ViewManager::Create(hub,
                               {ViewConfig{templates_->Load("RewardBagView"), ViewDepth::TipsUI}});
    // Past the first dress-up, so that paid items start locked; the tutorial is not over, so the
    // advert facade grants a rewarded advert at once.
    Storage::SetDressUpStep(kStepPastTutorial);
    engine::GameObject::CreateRect("SDKView").AddComponent<SDKView>().Init(nullptr);
  }
  ~RewardBagFromTileTest() override { ViewManager::Begin(); }

  CustomItem& Tile(int dressid, std::vector<int>& chosen) {
    auto& tile = Make<CustomItem>("CustomItem");
    auto data = std::make_shared<CustomItemData>();
    data->customType = CustomItemType::ShopList;
    data->itemID = dressid;
    data->selCallBack = [&chosen](CustomItemData& row, CustomItem&, bool) {
      chosen.push_back(row.itemID);
    };
    tile.Init(data);
    tile.Open(data);
    return tile;
  }

  // A sticker that the tile unlocks for an advert, locked in a fresh save.
  static const DressData* LockedSticker() {
    for (const auto& dress : Global::GetData<DressConfig>()->data_cache)
      if (dress.GoodsTy == GoodsType::Sticker &&
          (dress.SellType == UnlockType::AD || dress.SellType == UnlockType::Gold) &&
          !Storage::GetIsItemUnlock(dress.ID))
        return &dress;
    return nullptr;
  }

  static int FreeSticker() {
    for (const auto& dress : Global::GetData<DressConfig>()->data_cache)
      if (dress.GoodsTy == GoodsType::Sticker && Storage::GetIsItemUnlock(dress.ID))
        return dress.ID;
    return 0;
  }

  static constexpr int kStepPastTutorial = 2;
  ViewManager* vm_ = nullptr;
};

TEST_F(RewardBagFromTileTest, TappingALockedTileUnlocksItsItemAndShowsItInTheBag) {
  const DressData* sticker = LockedSticker();
  ASSERT_NE(sticker, nullptr);
  std::vector<int> chosen;
  CustomItem& tile = Tile(sticker->ID, chosen);
  ASSERT_TRUE(tile.imgUnlockIcon->gameObject().activeSelf()) << "the lock badge of a locked item";
  ASSERT_EQ(vm_->GetView<RewardBagView>(), nullptr);

  tile.GetToggle()->Click();
  RunFor(0.2);

  EXPECT_TRUE(Storage::GetIsItemUnlock(sticker->ID));
  EXPECT_FALSE(tile.imgUnlockIcon->gameObject().activeSelf());
  EXPECT_EQ(chosen, std::vector<int>{sticker->ID});
  RewardBagView* bag = vm_->GetView<RewardBagView>();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(bag->gameObject().activeInHierarchy());
  ASSERT_TRUE(bag->rolePartIcon);
  // The bag draws the tile's sticker: its category's part alone, with the sticker's pictures.
  RolePartIcon& icon = *bag->rolePartIcon;
  const auto& order = RolePartIcon::PartOrder();
  for (std::size_t i = 0; i < order.size() && i < icon.ListGoPart.size(); ++i)
    EXPECT_EQ(icon.ListGoPart[i]->activeSelf(), order[i] == GoodsType::Sticker)
        << static_cast<int>(order[i]);
  const ImageList& layers = *icon.LayersOf(GoodsType::Sticker);
  ASSERT_FALSE(layers.empty());
  ASSERT_TRUE(layers[0]);
  EXPECT_TRUE(layers[0]->sprite());
  EXPECT_NE(layers[0]->sprite(), icon.SprSpace) << "a picture, not the blank";
}

TEST_F(RewardBagFromTileTest, TappingAnUnlockedTileChoosesItWithoutTheBag) {
  std::vector<int> chosen;
  CustomItem& tile = Tile(FreeSticker(), chosen);
  tile.GetToggle()->Click();
  RunFor(0.2);
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(vm_->GetView<RewardBagView>(), nullptr);
}

}  // namespace
}  // namespace hemline::game::testing
