/*
 * Builds the store's two shelves once, in Init, and on each opening places the list at the wanted
 * currency. StoreView hands every shelf its way of earning and its rows; BunkItem turns the rows
 * into pooled tiles, and the tiles answer their own presses by showing an advert or leading to the
 * VIP screen. viewData keeps the current scroll target and fromPost_ how the store was reached,
 * and both outlive a re-opening without data. Any running scroll is stopped before the list is
 * placed, moved anew or closed.
 */
#include "game/rewards/store_view.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "engine/ui/layout.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/rewards/reward_flight.h"
#include "game/rewards/store_back.h"
#include "game/rewards/vip_store_view.h"

namespace hemline::game {
namespace {

constexpr const char* kAdvertReason = "商城看广告获取物品";
constexpr const char* kAdvertShelfTitle = "AD";
// The store waits this long after opening before it scrolls, and scrolls for as long.
constexpr float kMoveDelay = 0.5f;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

// ---- Tiles -------------------------------------------------------------------------------------

void AdItem::RegisterButtons() {
  if (btnClick) ButtonExtension::AddListener(*btnClick, [this] { OnClick(); });
}

void AdItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Data that is not AdItemData, or none at all, leaves the row of the last opening in place.
  if (auto tile = std::dynamic_pointer_cast<AdItemData>(data)) productData = tile->productData;
  if (!productData) return;
  if (textNum) textNum->SetText(std::to_string(productData->rewardbase));
  if (imgIcon && imgIcon->SetSprite(productData->iconsprite)) imgIcon->SetNativeSize();
}

void AdItem::OnClick() {
  if (!productData || !Global::SDK) return;
  const int amount = productData->rewardbase;
  // The advert answers later, so the amount is copied and the tile held by handle: a tile gone by
  // then pays nothing.
  engine::Handle<AdItem> self = *this;
  // The tile always pays cash, whatever its row names, and can be used again and again.
  Global::SDK->ShowReward(
      [self, amount](bool granted) {
        if (!granted || !self) return;
        FlyReward(ItemID::Cash, amount, &self->gameObject());
      },
      kAdvertReason);
}

void VipItem::RegisterButtons() {
  if (btnClick) ButtonExtension::AddListener(*btnClick, [this] { OnClick(); });
}

void VipItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto tile = std::dynamic_pointer_cast<VipItemData>(data)) productData = tile->productData;
}

void VipItem::OnClick() {
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return;
  // The store closes before the VIP screen opens, so the two are not stacked.
  vm->CloseView<StoreView>();
  vm->OpenView<VipStoreView>();
}

// ---- Shelves -----------------------------------------------------------------------------------

void BunkItem::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  aditempool = PoolManager(adItemTemplate, itemParent);
  // A template without a parent of its own for VIP tiles puts them under the advert tiles' parent.
  vipitempool = PoolManager(vipItemTemplate, vipItemParent ? vipItemParent : itemParent);
  adCache.clear();
  vipCache.clear();
}

void BunkItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // With no new shelf data the last one is used again; a shelf that never had any stops here with
  // nothing drawn.
  if (auto shelf = std::dynamic_pointer_cast<BunkItemData>(data)) bunkdata = std::move(shelf);
  if (!bunkdata) return;
  switch (bunkdata->getway) {
    case ProductGetWay::广告:
      adCache.clear();
      for (const ProductData* row : bunkdata->productitems) {
        auto tile = std::make_shared<AdItemData>();
        tile->productData = row;
        // The pool may give no tile for a row, so the cache can be shorter than productitems and
        // its indices need not match the rows.
        if (AdItem* item = aditempool.Get<AdItem>(tile)) adCache.push_back(item);
      }
      if (textTitle) textTitle->SetText(kAdvertShelfTitle);
      break;
    case ProductGetWay::VIP:
      vipCache.clear();
      for (const ProductData* row : bunkdata->productitems) {
        auto tile = std::make_shared<VipItemData>();
        tile->productData = row;
        if (VipItem* item = vipitempool.Get<VipItem>(tile)) vipCache.push_back(item);
      }
      if (textTitle) textTitle->SetText(std::string(serial::EnumName(bunkdata->getway)));
      break;
  }
  // The layout is rebuilt at once, so that whoever measures the list next sees this shelf with its
  // tiles in it.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void BunkItem::Close() {
  ViewBase::Close();
  aditempool.Clear();
  vipitempool.Clear();
}

// ---- The store ---------------------------------------------------------------------------------

void StoreView::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  BuildShelves();
}

void StoreView::BuildShelves() {
  isInitDone = false;
  bunkItempool =
      PoolManager(bunkTemplate, productContent ? &productContent->gameObject() : nullptr);
  bunkItempool.Clear();
  const auto* store = Global::GetData<StoreConfig>();
  // getway picks the branch in BunkItem::Open, and with it the pool and the title. Without a store
  // config both shelves are still made, with no rows.
  auto shelf = [&](ProductGetWay way, std::vector<const ProductData*> rows) {
    auto data = std::make_shared<BunkItemData>();
    data->getway = way;
    data->productitems = std::move(rows);
    return bunkItempool.Get<BunkItem>(data);
  };
  AdBunk = shelf(ProductGetWay::广告,
                 store ? store->GetAdProducts() : std::vector<const ProductData*>{});
  VipBunk = shelf(ProductGetWay::VIP,
                  store ? store->GetVipProducts() : std::vector<const ProductData*>{});
  // This comes after both shelves exist, because the content's height depends on them and TargetY
  // reads that height.
  if (productContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*productContent);
  isInitDone = true;
}

void StoreView::RegisterButtons() {
  SetBackCallback([this] { OnBack(); });
}

// Gives the list position for a currency. With content 2400 high, cash gives 0 and any other item
// 1200. The result is right only once the layout is up to date, and a missing content gives 0.
float StoreView::TargetY(ItemID id) const {
  if (id == ItemID::Cash || !productContent) return 0;
  return productContent->size().y / 2;
}

void StoreView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  auto store = std::dynamic_pointer_cast<StoreViewData>(data);
  // Re-opened without data when a screen above it closes: the list stays where it was.
  if (!store) {
    if (!viewData) viewData = std::make_shared<StoreViewData>();
    return;
  }
  viewData = std::move(store);
  // Asked here and remembered, because the composer or dress-up screen may have changed by the
  // time back is pressed. A re-opening without data returns earlier and keeps the first answer.
  fromPost_ = StoreOpenedFromPostFlow();
  // A scroll left from before would go on writing the position and undo the placement below.
  StopMoving();
  if (productContent) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*productContent);
    // The list is anchored at its top: 0 shows the top, larger values scroll it up.
    glm::vec2 position = productContent->anchoredPosition();
    position.y = TargetY(viewData->productid);
    productContent->SetAnchoredPosition(position);
  }
  MoveToTarget(viewData->productid);
}

void StoreView::MoveToTarget(ItemID target) {
  if (!viewData) viewData = std::make_shared<StoreViewData>();
  if (target == viewData->productid) return;
  // The target is noted before the scroll begins, so a second call with the same item during the
  // delay returns above and does not restart the wait.
  viewData->productid = target;
  // The shelves are built when the store is made, so by now they always exist.
  if (!isInitDone) engine::log::Warn("StoreView: scrolling before the shelves exist");
  StopMoving();
  engine::Handle<StoreView> self = *this;
  // TargetY is asked when the delay ends, not when the call is made, so a list that changed height
  // in between is still scrolled to its middle. The handle covers a store destroyed during the
  // wait.
  moveDelay_ = engine::Tweens::DelayedCall(id(), kMoveDelay, [self, target] {
    if (!self || !self->productContent) return;
    self->moveTween_ =
        engine::Tweens::AnchorMoveY(*self->productContent, self->TargetY(target), kMoveSeconds)
            .SetEase(engine::Ease::Linear)
            .SetOwner(self->id());
  });
}

// Both must be killed: with the tween alone stopped, a delay still pending would start a new one.
void StoreView::StopMoving() {
  moveDelay_.Kill();
  moveTween_.Kill();
}

void StoreView::Close() {
  StopMoving();
  ViewBase::Close();
}

void StoreView::OnBack() {
  Close();
  // Only the post flow has a second step back; elsewhere the screen beneath keeps its own.
  if (fromPost_) InstallPostFlowBack();
}

}  // namespace hemline::game
