/*
 * Each pop-up is driven by its own ViewData subclass, passed to Open and kept in _data, which
 * carries what to show and an optional callback to run once the player has dismissed it. The
 * currency pop-up closes on its OK button, the item card on a click on its background.
 */
#pragma once
// Two small pop-ups that announce a reward: RewardItemView shows a currency amount ("+N" with its
// icon), RewardBagView shows a newly unlocked item drawn alone.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/data/basic_types.h"
#include "game/data/enums.h"

namespace hemline::game {

struct ItemData;
class RolePartIcon;

struct RewardItemViewData : ViewData {
  ItemID ID = ItemID::Cash;
  int Count = 0;
  // Runs after the pop-up has closed; may be empty.
  std::function<void()> OkCallBack;
};

class RewardItemView : public ViewBase {
 public:
  using ViewBase::Open;
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;

  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> txtCount;
  engine::Handle<engine::Button> btnOK;
  std::vector<SpriteName> SprList;  // 0 cash, 1 diamonds

 private:
  void OnClickOK();
  std::shared_ptr<RewardItemViewData> _data;
  // Row looked up by Open on each showing, not owned here; null when the ID has no row, and Open
  // then stops before drawing.
  const ItemData* _conf = nullptr;

 public:
  BOOST_DESCRIBE_CLASS(RewardItemView, (ViewBase), (imgIcon, txtCount, btnOK), (), ())
};

struct RewardBagViewData : ViewData {
  int dressID = 0;
  // Receives dressID after the card has closed; may be empty.
  std::function<void(int)> closeCallback;
};

class RewardBagView : public ViewBase {
 public:
  using ViewBase::Open;
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;

  // False for the first kTouchDelaySeconds of an opening and again after Close; clicks are dropped
  // meanwhile.
  bool IsTouch() const { return _isTouch; }
  static constexpr float kTouchDelaySeconds = 2;

  engine::Handle<RolePartIcon> rolePartIcon;
  engine::Handle<engine::Button> btnBg;

 protected:
  // Builds the item picture on the card.
  void OnCreate() override;

 private:
  void OnClickBg();
  std::shared_ptr<RewardBagViewData> _data;
  bool _isTouch = false;
  // Latest delay timer, kept so that the next Open can cancel it; 0 until the first opening.
  int touch_timer_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(RewardBagView, (ViewBase), (rolePartIcon, btnBg), (), ())
};

}  // namespace hemline::game
