#pragma once
// The store: a scrolling list of shelves. The advert shelf holds tiles that each pay an amount of
// cash for a rewarded advert, any number of times; the VIP shelf leads to the VIP screen. It is
// opened with the currency it should scroll to: cash shows the top of the list, anything else the
// middle.

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/config_tables.h"
#include "game/data/enums.h"

namespace hemline::game {

// What the store is opened with: the currency whose goods it scrolls to.
struct StoreViewData : ViewData {
  ItemID productid = ItemID::Cash;
};

struct AdItemData : ViewData {
  const ProductData* productData = nullptr;
};

// An advert tile: the amount it pays and the product's icon.
class AdItem : public ViewBase {
 public:
  using ViewBase::Open;
  void RegisterButtons() override;
  void Open(ViewDataPtr data) override;

  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> textNum;
  engine::Handle<engine::Button> btnClick;
  const ProductData* productData = nullptr;

 private:
  void OnClick();

 public:
  BOOST_DESCRIBE_CLASS(AdItem, (ViewBase), (imgIcon, textNum, btnClick), (), ())
};

struct VipItemData : ViewData {
  const ProductData* productData = nullptr;
};

// The VIP tile: its terms are texts of the template; pressing it leads to the VIP screen.
class VipItem : public ViewBase {
 public:
  using ViewBase::Open;
  void RegisterButtons() override;
  void Open(ViewDataPtr data) override;

  std::vector<engine::Handle<engine::Text>> Terms;
  engine::Handle<engine::Button> btnClick;
  const ProductData* productData = nullptr;

 private:
  void OnClick();

 public:
  BOOST_DESCRIBE_CLASS(VipItem, (ViewBase), (Terms, btnClick), (), ())
};

// What a shelf is opened with: how its goods are earned and its rows.
struct BunkItemData : ViewData {
  ProductGetWay getway = ProductGetWay::广告;
  ItemID productid = ItemID::Cash;
  std::vector<const ProductData*> productitems;
};

// One shelf of tiles.
class BunkItem : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  engine::Handle<engine::Text> textTitle;
  engine::Handle<engine::GameObject> adItemTemplate;   // the advert tile copied per row
  engine::Handle<engine::GameObject> vipItemTemplate;  // the VIP tile copied per row
  engine::Handle<engine::GameObject> itemParent;       // where the advert tiles go
  engine::Handle<engine::GameObject> vipItemParent;    // where the VIP tiles go
  PoolManager aditempool;
  PoolManager vipitempool;
  std::shared_ptr<BunkItemData> bunkdata;
  std::vector<AdItem*> adCache;
  std::vector<VipItem*> vipCache;

 public:
  BOOST_DESCRIBE_CLASS(BunkItem, (ViewBase),
                       (textTitle, adItemTemplate, vipItemTemplate, itemParent, vipItemParent), (),
                       ())
};

class StoreView : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  // Given no data (the view manager re-opening it), keeps the currency it was opened with.
  void Open(ViewDataPtr data) override;
  void Close() override;

  // Scrolls to the goods of `id` (top for cash, the middle otherwise) once the shelves exist;
  // nothing when `id` is already the target.
  void MoveToTarget(ItemID id);

  engine::Handle<engine::RectTransform> productContent;
  engine::Handle<engine::ScrollRect> productList;
  engine::Handle<engine::GameObject> bunkTemplate;  // the shelf copied per way
  PoolManager bunkItempool;
  BunkItem* AdBunk = nullptr;
  BunkItem* VipBunk = nullptr;
  std::shared_ptr<StoreViewData> viewData;
  bool isInitDone = false;

 private:
  void BuildShelves();
  float TargetY(ItemID id) const;
  void OnBack();

  void StopMoving();

  bool fromPost_ = false;
  engine::Tween moveDelay_;
  engine::Tween moveTween_;

 public:
  BOOST_DESCRIBE_CLASS(StoreView, (ViewBase), (productContent, productList, bunkTemplate), (), ())
};

}  // namespace hemline::game
