#pragma once
// A single item icon that flies to a target with a coloured trail behind it; templates that
// show an item travelling bind it.

#include <functional>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"

namespace hemline::engine {
class Image;
class Transform;
class TrailRenderer;
}  // namespace hemline::engine

namespace hemline::game {

class FlyItem;

struct FlyItemData : ViewData {
  ItemID ID = ItemID::Cash;
  std::function<void(FlyItem&)> Callback;
  engine::Handle<engine::Transform> TargetTf;
  engine::Color TraiColor = engine::Color::White();  // the trail's colour ("Trai": trail)
};

class FlyItem : public ViewBase {
 public:
  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::TrailRenderer> trail;
  float flyTime = 1;  // seconds

  using ViewBase::Open;
  // Shows the item's icon at the world origin with its trail; nothing for an unknown item.
  void Open(ViewDataPtr data) override;
  // Flies to the target, then removes itself and calls back.
  void ShowAnim();

 private:
  std::shared_ptr<FlyItemData> data_;

 public:
  BOOST_DESCRIBE_CLASS(FlyItem, (ViewBase), (imgIcon, trail, flyTime), (), ())
};

}  // namespace hemline::game
