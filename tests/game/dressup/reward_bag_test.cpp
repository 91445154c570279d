// The pop-up that shows a newly unlocked item: it draws the item and can be dismissed only after
// its first two seconds. A picker tile opens it when a tap unlocks its item.

#include "game/app/event_hub.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/data/custom_theme_data.h"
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

// The general picker cell, built as a picker's template would bind it: one lock image per kind.
class TgItemTest : public RewardBagFromTileTest {
 protected:
  TgItemTest() { Global::CTD = CustomThemeData::Build(1, kPostTheme, ShopListConfig::kAllItems); }
  ~TgItemTest() override { Global::CTD.reset(); }

  TgItem& Cell(CustomItemType kind, const ShopListData& list) {
    engine::GameObject& object = engine::GameObject::CreateRect("TgItem");
    auto& cell = object.AddComponent<TgItem>();
    cell.tgItem = &object.AddComponent<engine::Toggle>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& lock = engine::GameObject::CreateRect("lock", &object);
      cell.listImgLockIcon.push_back(&lock.AddComponent<engine::Image>());
    }
    auto data = std::make_shared<TgItemData>();
    data->customType = kind;
    data->shoplistID = list.ID;
    data->dressID = list.ListDressID.front();
    data->selCallBack = [this](TgItem&, bool on) { chosen_.push_back(on); };
    cell.Init(data);
    cell.Open(data);
    return cell;
  }

  // A tile of the context whose dresses are all locked, its first one sold for `sell`.
  static const ShopListData* LockedList(UnlockType sell) {
    for (const ShopListData* list : Global::CTD->shoplistCache) {
      if (list->ListDressID.empty() || !Global::CTD->GetIsShopListLock(list->ID)) continue;
      const DressData* first = GameDataTool::GetDressData(list->ListDressID.front());
      if (first && first->SellType == sell) return list;
    }
    return nullptr;
  }

  static constexpr int kPostTheme = 999;
  std::vector<bool> chosen_;
};

// A cash item of either kind is unlocked for good by one advert, tells the other cells, shows the
// reward pop-up and is chosen; a diamond item is neither offered an advert nor chosen.
TEST_F(TgItemTest, ALockedItemIsUnlockedByAnAdvertOnlyWhenSoldForCash) {
  struct Case {
    CustomItemType kind;
    UnlockType sell;
    bool unlocks;
  };
  for (const Case& c : {Case{CustomItemType::ShopList, UnlockType::Gold, true},
                        Case{CustomItemType::Dress, UnlockType::Gold, true},
                        Case{CustomItemType::ShopList, UnlockType::Diamond, false},
                        Case{CustomItemType::Dress, UnlockType::Diamond, false}}) {
    const ShopListData* list = LockedList(c.sell);
    ASSERT_NE(list, nullptr) << static_cast<int>(c.sell);
    const int dress = list->ListDressID.front();
    SCOPED_TRACE(::testing::Message()
                 << "kind " << static_cast<int>(c.kind) << ", dress " << dress);
    std::vector<int> told;
    EventHub::FreshItemData.Add([&told](int id) { told.push_back(id); });
    vm_->CloseView<RewardBagView>();
    chosen_.clear();

    TgItem& cell = Cell(c.kind, *list);
    const auto lock = static_cast<std::size_t>(c.kind);
    if (c.kind == CustomItemType::Dress) {
      EXPECT_TRUE(cell.listImgLockIcon[lock]->gameObject().activeSelf()) << "locked badge";
    }
    cell.tgItem->SetIsOn(true);
    RunFor(0.2);

    EXPECT_EQ(Storage::GetIsItemUnlock(dress), c.unlocks);
    EXPECT_EQ(chosen_, c.unlocks ? std::vector<bool>{true} : std::vector<bool>{});
    RewardBagView* bag = vm_->GetView<RewardBagView>();
    EXPECT_EQ(bag && bag->gameObject().activeInHierarchy(), c.unlocks);
    if (c.unlocks && c.kind == CustomItemType::ShopList) {
      EXPECT_EQ(told, std::vector<int>{dress}) << "the other cells hear of the unlock";
    }
    if (c.unlocks && c.kind == CustomItemType::Dress) {
      EXPECT_FALSE(cell.listImgLockIcon[lock]->gameObject().activeSelf()) << "badge gone";
    }
    EventHub::FreshItemData.Clear();
  }
}

}  // namespace
}  // namespace hemline::game::testing
