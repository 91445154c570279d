#pragma once
// The desktop's house advert on screen: the game's own poster with a countdown and a close button
// that works from the start. The advert kit decides what it earns: closed before the countdown
// ends, it earns nothing. Tapping the poster counts as a click.

#include "engine/core/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "platform/house_ad_presenter.h"

namespace hemline::game {

class HouseAdView : public ViewBase, public platform::HouseAdPresenter {
 public:
  void RegisterButtons() override;
  // Opens the screen (through the view manager when there is one) for this advert.
  void Present(const platform::HouseAd& ad, platform::HouseAdReplies replies) override;

  // Whole seconds left, as the countdown shows them; 0 once the advert has been watched.
  int SecondsLeft() const;

  engine::Handle<engine::Text> txtCountdown;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnPoster;
  // Shown in place of the countdown once it has run out.
  engine::Handle<engine::GameObject> doneMark;
  engine::Handle<engine::GameObject> countdownBadge;
  // A bar that fills as the advert plays.
  engine::Handle<engine::Image> progressFill;

 private:
  engine::Routine CountDown();
  void ShowCountdown();
  void OnClose();

  platform::HouseAdReplies replies_;
  double left_ = 0;
  double total_ = 0;
  bool presenting_ = false;

 public:
  BOOST_DESCRIBE_CLASS(HouseAdView, (ViewBase),
                       (txtCountdown, btnClose, btnPoster, doneMark, countdownBadge, progressFill),
                       (), ())
};

// What the advert kit shows its adverts through: the house-advert screen, which the view manager
// makes on the first advert, so that it comes above every screen made before it.
class HouseAdScreen : public platform::HouseAdPresenter {
 public:
  void Present(const platform::HouseAd& ad, platform::HouseAdReplies replies) override;
};

// Lets templates name the advert screens' components.
void RegisterAdvertScreens();

}  // namespace hemline::game
