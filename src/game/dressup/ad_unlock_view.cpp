/*
 * Shows a pop-up titled by the currency that ran short and lets one rewarded advert spend one of
 * the day's unlocks. Open stops before the texts and the opening animation when it has no data or
 * the stored count is used up. OnClickAD plays the advert and, on success, lowers the count,
 * closes the view and then runs the caller's callback. The closing_ flag ties these together: once
 * it is set, further taps, advert results and Close calls are ignored.
 */
#include "game/dressup/ad_unlock_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/app/global.h"
#include "game/bridges/sdk_view.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"

namespace hemline::game {

namespace {
constexpr const char* kAdvertReason = "广告永久解锁服饰";
}

// A stored count of 7 is shown as 5 and a count of 3 as 3; the stored count stays as it is.
int ADUnlockView::ShownLeft(int left) { return std::min(left, kMaxShown); }

void ADUnlockView::Init(ViewDataPtr data) { ViewBase::Init(data); }

void ADUnlockView::RegisterButtons() {
  if (auto* cancel = BtnCancel.Get()) cancel->onClick.Add(id(), [this] { Close(); });
  if (auto* ad = BtnAD.Get()) ad->onClick.Add(id(), [this] { OnClickAD(); });
}

void ADUnlockView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto given = std::dynamic_pointer_cast<ADUnlockViewData>(data)) _data = given;
  if (!_data) {
    engine::log::Error("ADUnlockView传入数据为空.");
    return;
  }
  const int left = Storage::LeftUnlockTimesEveryDay();
  if (left <= 0) {
    engine::log::Error("每日广告解锁物品次数为0.");
    return;
  }
  closing_ = false;
  if (auto* title = TxtTitle.Get())
    title->SetText(dressup::Text(_data->ID == ItemID::Diamond ? dressup::text::kDiamondTitle
                                                              : dressup::text::kCashTitle));
  if (auto* tip = TxtTip.Get())
    tip->SetText(dressup::TextWith(dressup::text::kUnlocksLeft, std::to_string(ShownLeft(left))));
  if (auto* anim = animTool.Get()) anim->Play_Open();
}

void ADUnlockView::OnClickAD() {
  SDKView* sdk = Global::SDK.Get();
  if (!sdk || closing_ || Storage::LeftUnlockTimesEveryDay() < 1) return;
  engine::Handle<ADUnlockView> self = this;
  sdk->ShowReward(
      [self](bool success) {
        ADUnlockView* view = self.Get();
        if (!success || !view || view->closing_) return;
        Storage::SetLeftUnlockTimesEveryDay(std::max(Storage::LeftUnlockTimesEveryDay() - 1, 0));
        // Taken out before Close, so that running it does not depend on what the view holds
        // afterwards.
        auto callback = view->_data ? view->_data->Callback : nullptr;
        view->Close();
        if (callback) callback();
      },
      kAdvertReason);
}

void ADUnlockView::Close() {
  if (closing_) return;
  closing_ = true;
  engine::Handle<ADUnlockView> self = this;
  auto finish = [self] {
    if (ADUnlockView* view = self.Get()) view->ViewBase::Close();
  };
  if (auto* anim = animTool.Get()) {
    anim->Play_Close(finish);
  } else {
    finish();
  }
}

}  // namespace hemline::game
