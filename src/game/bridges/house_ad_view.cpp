/*
 * Shows a house advert and reports clicks and the closing to the advert kit through the replies it
 * was given. HouseAdScreen finds or opens the screen and hands the advert over; HouseAdView then
 * runs the countdown as a routine that only updates the display. The countdown's end neither
 * closes the screen nor sends a reply; that takes the close button.
 */
#include "game/bridges/house_ad_view.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/applovin_loading_tip.h"

namespace hemline::game {

void RegisterAdvertScreens() {
  engine::ComponentRegistry::Register<HouseAdView>();
  engine::ComponentRegistry::Register<Model::ApplovinLoadingTip>();
}

void HouseAdView::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnClose) btnClose->onClick.Add(id(), [this] { OnClose(); });
  if (btnPoster) {
    btnPoster->onClick.Add(id(), [this] {
      if (presenting_ && replies_.clicked) replies_.clicked();
    });
  }
}

void HouseAdView::Present(const platform::HouseAd& ad, platform::HouseAdReplies replies) {
  replies_ = std::move(replies);
  left_ = ad.countdown_seconds;
  total_ = ad.countdown_seconds;
  presenting_ = true;
  if (GetStatu() != ViewStatu::开启) {
    if (ViewManager* manager = ViewManager::Instance(); manager && manager->IsRegister(ViewName()))
      manager->OpenView(ViewName(), nullptr);
    else
      Open();
  }
  ShowCountdown();
  // A countdown left from an earlier advert would also take time off left_, so it ends first.
  StopAllRoutines();
  StartRoutine(CountDown());
}

// Rounds up, so 4.2 shows as 5 and 0 appears only when the time has run out.
int HouseAdView::SecondsLeft() const { return static_cast<int>(std::ceil(std::max(0.0, left_))); }

engine::Routine HouseAdView::CountDown() {
  while (left_ > 0) {
    co_await engine::NextFrame();
    // Real time: a slowed game must not make the player wait longer than the kit counts.
    left_ -= engine::Time::UnscaledDeltaTime();
    ShowCountdown();
  }
}

void HouseAdView::ShowCountdown() {
  const bool done = SecondsLeft() == 0;
  if (txtCountdown) txtCountdown->SetText(std::to_string(SecondsLeft()));
  if (countdownBadge) countdownBadge->SetActive(!done);
  if (doneMark) doneMark->SetActive(done);
  if (progressFill) {
    // With 10 seconds in total and 4 left the bar stands at 1 - 4 / 10 = 0.6; a total of 0 fills
    // it at once.
    const double watched = total_ > 0 ? 1 - std::max(0.0, left_) / total_ : 1;
    progressFill->SetFillAmount(static_cast<float>(watched));
  }
}

void HouseAdScreen::Present(const platform::HouseAd& ad, platform::HouseAdReplies replies) {
  ViewManager* manager = ViewManager::Instance();
  HouseAdView* screen = manager ? manager->GetView<HouseAdView>() : nullptr;
  if (!screen && manager && manager->IsRegister(engine::TypeName<HouseAdView>())) {
    manager->OpenView<HouseAdView>();
    screen = manager->GetView<HouseAdView>();
  }
  if (!screen) {
    // Nothing can show it: the advert ends at once, unwatched.
    engine::log::Error("HouseAdScreen: no house-advert screen");
    if (replies.closed) replies.closed();
    return;
  }
  screen->Present(ad, std::move(replies));
}

void HouseAdView::OnClose() {
  if (!presenting_) return;
  // The flag and the replies are cleared before the reply runs, so a second press does nothing and
  // a closed reply that presents another advert keeps the new replies.
  presenting_ = false;
  platform::HouseAdReplies replies = std::move(replies_);
  replies_ = {};
  Close();
  if (replies.closed) replies.closed();
}

}  // namespace hemline::game
