#pragma once
// The outside services' kits that the bridges talk to, chosen once per launch. Only the bridges in
// this folder use them; the rest of the game goes through the advert and analytics facade.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_kit.h"
#include "platform/attribution_kit.h"
#include "platform/social_kit.h"

namespace hemline::game {

// The application's version text, as analytics report it.
inline constexpr std::string_view kApplicationVersion = "0.1";

// Reads a data asset's text by its address; none when there is no such asset.
using AssetTextSource = std::function<std::optional<std::string>(std::string_view address)>;

class SdkKits {
 public:
  // Chooses the kits and the asset source for this launch; each must outlive it. The bridges'
  // own state (configuration, plug-ins) is forgotten, so a new launch starts afresh.
  static void Begin(platform::AdKit& ads, platform::AttributionKit& attribution,
                    platform::SocialKit& social, AssetTextSource assets);

  // Forgets the kits and the asset source chosen by Begin.
  static void End();

  // The kits chosen by Begin, else those the launch was handed (LaunchContext); nullptr when
  // there are neither.
  static platform::AdKit* Ads();
  static platform::AttributionKit* Attribution();
  static platform::SocialKit* Social();
  // The asset's text from the source chosen by Begin, else from the launch's built assets.
  static std::optional<std::string> AssetText(std::string_view address);
};

}  // namespace hemline::game
