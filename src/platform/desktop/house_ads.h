#pragma once
// The desktop's advert kit: a house advert of the game's own, shown by a screen the game supplies.
// Loads succeed after a short delay; a rewarded advert kept open until its countdown ends earns its
// reward, and one closed earlier earns nothing. Only rewarded and interstitial units are offered.
//
// A switch decides how adverts end from now on, for tests and playtest: watched to the end,
// skipped, never filled, failing to show, or left to the player through the presenter.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/ad_kit.h"
#include "platform/house_ad_presenter.h"
#include "platform/time_source.h"

namespace hemline::platform::desktop {

enum class AdsMode {
  kReward,  // each advert is watched to its end and closed, one frame after it is displayed
  kSkip,    // each is displayed and closed a frame later, before its end: no reward
  kNoFill,  // nothing is ready and every load fails with no fill
  kFail,    // adverts load, but every showing fails to display
  kManual,  // the presenter shows it and the player closes it
};
// "reward", "skip", "nofill", "fail" or "manual", as the playtest command spells them.
std::optional<AdsMode> AdsModeNamed(std::string_view name);

// The kit's error codes.
inline constexpr int kAdNoFill = 204;
inline constexpr int kAdNotReady = -23;
inline constexpr int kAdDisplayFailed = -4205;
inline constexpr int kAdFormatNotOffered = -5001;

struct HouseAdsOptions {
  TimeSource clock = SteadyClock();
  AdsMode mode = AdsMode::kManual;
  double load_seconds = 0.5;
  double countdown_seconds = 5;
};

class HouseAds final : public AdKit {
 public:
  explicit HouseAds(HouseAdsOptions options = {});
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  void SetSdkKey(std::string key) override;
  void Initialize(Owner owner, std::function<void()> initialized) override;
  bool IsInitialized() const override;
  void AddListener(AdFormat format, Owner owner, AdListener listener) override;
  void Load(AdFormat format, std::string_view unit) override;
  bool IsReady(AdFormat format, std::string_view unit) const override;
  void Show(AdFormat format, std::string_view unit) override;
  void Poll() override;

  void SetMode(AdsMode mode);
  AdsMode Mode() const;
  // The screen that shows adverts in manual mode; without a living one, showings fail to display.
  void SetPresenter(HouseAdPresenter& presenter, Owner owner);

  // Whether an advert is on screen now.
  bool Showing() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the presenter's replies, which may outlive the kit
};

}  // namespace hemline::platform::desktop
