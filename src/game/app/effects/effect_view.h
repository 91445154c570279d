#pragma once
// The reward flight: a burst of 10 to 19 coin or diamond icons scatters from where the reward
// was won, streams to its counter, and bursts into sparkles there before calling back. It plays
// on real time, so a paused game still sees its reward land. Opened once after loading; it
// registers itself as Global::E.

#include <functional>

#include "engine/core/handle.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"

namespace hemline::engine {
class GameObject;
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

struct EffectFlyItemData : ViewData {
  ItemID flyItemId = ItemID::Cash;
};

// One flying icon: shows its coin or its diamond.
class EffectFlyItem : public ViewBase {
 public:
  engine::Handle<engine::GameObject> goCash;
  engine::Handle<engine::GameObject> goDiamond;

  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  BOOST_DESCRIBE_CLASS(EffectFlyItem, (ViewBase), (goCash, goDiamond), (), ())
};

class EffectView : public ViewBase {
 public:
  PoolManager Item_pool;                          // of EffectFlyItem icons
  engine::Handle<engine::GameObject> mask;        // blocks touches; hidden, and left so here
  engine::Handle<engine::GameObject> parEndCash;  // sparkles at the counter, per currency
  engine::Handle<engine::GameObject> parEndDiamond;
  // What Item_pool copies and where its icons fly; a template binds them.
  engine::Handle<engine::GameObject> itemTemplate;
  engine::Handle<engine::GameObject> itemParent;

  static constexpr int kFewestIcons = 10;
  static constexpr int kMostIcons = 19;
  static constexpr float kEndHold = 0.2f;  // seconds the sparkles show before the callback

  void Init(ViewDataPtr data) override;
  // Flies icons of `id` from start to target; `count` does not change the burst. callback once,
  // 0.2 s after the last icon lands.
  void FlyAnim(ItemID id, const engine::Transform& start, const engine::Transform& target,
               int count, std::function<void()> callback);

 private:
  void Land(engine::GameObject& particle, std::function<void()> callback);

 public:
  BOOST_DESCRIBE_CLASS(EffectView, (ViewBase),
                       (mask, parEndCash, parEndDiamond, itemTemplate, itemParent), (), ())
};

}  // namespace hemline::game
