#pragma once
// The pop-up that offers a locked item for one rewarded advert when the player is short of cash
// or diamonds, a few times a day (the count is kept in the saved state).

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/app/widgets/anim_tool.h"
#include "game/data/enums.h"

namespace hemline::game {

struct ADUnlockViewData : ViewData {
  ItemID ID = ItemID::Cash;  // the currency that was short
  std::function<void()> Callback;
};

class ADUnlockView : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  void OnClickAD();
  // The tip's count: never more than the daily allowance.
  static int ShownLeft(int left);

  static constexpr int kMaxShown = 5;

  engine::Handle<engine::Text> TxtTitle, TxtContent;
  engine::Handle<engine::Button> BtnCancel, BtnAD;
  engine::Handle<engine::Text> TxtTip;
  engine::Handle<AnimTool> animTool;

 private:
  std::shared_ptr<ADUnlockViewData> _data;
  bool closing_ = false;

 public:
  BOOST_DESCRIBE_CLASS(ADUnlockView, (ViewBase),
                       (TxtTitle, TxtContent, BtnCancel, BtnAD, TxtTip, animTool), (), ())
};

}  // namespace hemline::game
