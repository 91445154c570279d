#pragma once
// The screen that shows the desktop's own house advert. The game implements it; the advert kit asks
// it to show each advert and learns from it when the player taps or closes it.

#include <functional>

#include "platform/ad_kit.h"

namespace hemline::platform {

struct HouseAd {
  AdFormat format = AdFormat::kRewarded;
  double countdown_seconds = 0;  // how long it must stay open to earn its reward
};

// Ways back to the kit, each safe to call at any time, also once the kit is gone. Only the first
// close counts.
struct HouseAdReplies {
  std::function<void()> clicked;
  std::function<void()>
      closed;  // the player closed it: before the countdown ended, it earns nothing
};

class HouseAdPresenter {
 public:
  virtual ~HouseAdPresenter() = default;
  // Shows the advert with its countdown and a close button that works from the start.
  virtual void Present(const HouseAd& ad, HouseAdReplies replies) = 0;
};

}  // namespace hemline::platform
