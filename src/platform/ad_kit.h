#pragma once
// The advert kit the game's ad wrapper talks to: a key, a start, and for each advert unit load,
// readiness and show, with the kit's callbacks.
//
// What the wrapper may rely on: callbacks come from Poll() on the frame loop's thread, never from
// inside the call that caused them; every Show ends with exactly one of hidden or display_failed;
// and a reward, when earned, comes before hidden.

#include <functional>
#include <string>
#include <string_view>

#include "platform/owner.h"

namespace hemline::platform {

enum class AdFormat { kInterstitial, kRewarded, kBanner, kMRec };

// What the kit knows of the advert a callback is about.
struct AdInfo {
  std::string unit_id;
  std::string placement;
  std::string network;
  std::string network_placement;
  double revenue = 0;  // in US dollars
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The callbacks for one format; any may be left empty. `unit` is the advert unit's id.
struct AdListener {
  std::function<void(const std::string& unit, const AdInfo&)> loaded;
  std::function<void(const std::string& unit, const AdError&)> load_failed;
  std::function<void(const std::string& unit, const AdInfo&)> displayed;
  std::function<void(const std::string& unit, const AdError&, const AdInfo&)> display_failed;
  std::function<void(const std::string& unit, const AdInfo&)> clicked;
  std::function<void(const std::string& unit, const AdInfo&)> revenue_paid;
  std::function<void(const std::string& unit, const AdInfo&)> hidden;
  std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> reward_received;
};

class AdKit {
 public:
  virtual ~AdKit() = default;

  // The key the kit starts with; it is never written to a log.
  virtual void SetSdkKey(std::string key) = 0;
  // Starts the kit; `initialized` runs from a later Poll once it has.
  virtual void Initialize(Owner owner, std::function<void()> initialized) = 0;
  virtual bool IsInitialized() const = 0;

  // Adds callbacks for one format; several may listen, and are called in the order they were added.
  virtual void AddListener(AdFormat format, Owner owner, AdListener listener) = 0;

  // Fetches an advert for the unit; loaded or load_failed follows.
  virtual void Load(AdFormat format, std::string_view unit) = 0;
  // Whether a loaded advert waits to be shown. Showing uses it up.
  virtual bool IsReady(AdFormat format, std::string_view unit) const = 0;
  // Shows the unit's loaded advert; see the guarantees above.
  virtual void Show(AdFormat format, std::string_view unit) = 0;

  // Delivers the callbacks that are due; the frame loop calls it once a frame.
  virtual void Poll() = 0;
};

}  // namespace hemline::platform
