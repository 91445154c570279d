/*
 * Fills, shows and closes the two reward pop-ups. Open stores the data it is given, or keeps that
 * of an earlier opening when the argument is null or of another type, then draws from it and plays
 * a sound. The click handlers hooked up in RegisterButtons close the pop-up first and run the
 * callback from that data afterwards. The item card also ignores clicks until a timer started by
 * Open has fired.
 */
#include "game/dressup/reward_views.h"

#include "engine/core/log.h"
#include "engine/time/timer_scheduler.h"
#include "game/app/global.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/config_tables.h"
#include "game/dressup/dress_up_kit.h"
#include "game/studio/role/role_part_icon.h"

namespace hemline::game {

namespace {
const std::vector<SpriteName> kCurrencySprites = {"item_cash", "item_diamond"};
constexpr const char* kIconHolder = "BG/card/icon";
constexpr glm::vec2 kIconSize{400, 500};
}  // namespace

// ---- RewardItemView ----

void RewardItemView::Init(ViewDataPtr data) {
  SprList = kCurrencySprites;
  ViewBase::Init(data);
}

void RewardItemView::RegisterButtons() {
  if (auto* ok = btnOK.Get()) ButtonExtension::AddListener(*ok, [this] { OnClickOK(); });
}

void RewardItemView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto given = std::dynamic_pointer_cast<RewardItemViewData>(data)) {
    _data = given;
  } else if (!_data) {
    engine::log::Error("RewardItemView传入数据为空.");
    return;
  }
  const auto* items = Global::GetData<ItemConfig>();
  _conf = items ? items->GetItem(_data->ID) : nullptr;
  if (!_conf) {
    engine::log::Error("获取ItemData物品配置数据为空");
    return;
  }
  if (auto* icon = imgIcon.Get()) {
    // SprList is filled by Init, so Init has to come before Open: at() throws on an empty list. An
    // ID that is neither currency keeps the sprite the image already has.
    if (_data->ID == ItemID::Diamond) icon->SetSprite(SprList.at(1));
    if (_data->ID == ItemID::Cash) icon->SetSprite(SprList.at(0));
    icon->SetNativeSize();
  }
  if (auto* count = txtCount.Get()) count->SetText("+" + std::to_string(_data->Count));
  ShowViewOpenByScaleAnim();
  dressup::PlaySound(Audio::转盘宝箱跳出音效);
}

void RewardItemView::OnClickOK() {
  // Copied before Close, so the call does not depend on what closing, or a reopening with new
  // data, does to _data.
  auto callback = _data ? _data->OkCallBack : nullptr;
  Close();
  if (callback) callback();
}

void RewardItemView::Close() { ViewBase::Close(); }

// ---- RewardBagView ----

void RewardBagView::OnCreate() {
  if (rolePartIcon) return;
  if (engine::GameObject* holder = gameObject().Find(kIconHolder))
    rolePartIcon = BuildRolePartIcon(*holder, kIconSize);
}

void RewardBagView::Init(ViewDataPtr data) { ViewBase::Init(data); }

void RewardBagView::RegisterButtons() {
  if (auto* bg = btnBg.Get()) ButtonExtension::AddListener(*bg, [this] { OnClickBg(); });
}

void RewardBagView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto given = std::dynamic_pointer_cast<RewardBagViewData>(data)) _data = given;
  _isTouch = false;
  if (auto* icon = rolePartIcon.Get(); icon && _data) {
    auto iconData = std::make_shared<RolePartIconData>();
    iconData->DressID = _data->dressID;
    icon->ReView(iconData);
  }
  // Without the cancel, a card reopened 1.5 seconds after its last opening would accept clicks
  // after 0.5 seconds, when the old timer fired. The unscaled clock keeps the delay at two real
  // seconds whatever the game's time scale.
  if (touch_timer_) engine::Timers::Cancel(touch_timer_);
  touch_timer_ = engine::Timers::After(
      id(), kTouchDelaySeconds, [this] { _isTouch = true; }, engine::TimerClock::kUnscaled);
  dressup::PlaySound(Audio::解锁物品奖励音效);
}

void RewardBagView::OnClickBg() {
  if (!_isTouch) return;
  auto data = _data;
  Close();
  if (data && data->closeCallback) data->closeCallback(data->dressID);
}

void RewardBagView::Close() {
  _isTouch = false;
  ViewBase::Close();
}

}  // namespace hemline::game
