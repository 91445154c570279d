#include "game/bridges/sdk_kits.h"

#include "game/bridges/facebook_plugin.h"
#include "game/bridges/json_data_config.h"

namespace hemline::game {
namespace {

platform::AdKit* ad_kit = nullptr;
platform::AttributionKit* attribution_kit = nullptr;
platform::SocialKit* social_kit = nullptr;
AssetTextSource asset_source;

}  // namespace

void SdkKits::Begin(platform::AdKit& ads, platform::AttributionKit& attribution,
                    platform::SocialKit& social, AssetTextSource assets) {
  ad_kit = &ads;
  attribution_kit = &attribution;
  social_kit = &social;
  asset_source = std::move(assets);
  ConfigManager::Begin();
  FacebookPlugin::Begin();
}

platform::AdKit* SdkKits::Ads() { return ad_kit; }
platform::AttributionKit* SdkKits::Attribution() { return attribution_kit; }
platform::SocialKit* SdkKits::Social() { return social_kit; }

std::optional<std::string> SdkKits::AssetText(std::string_view address) {
  if (!asset_source) return std::nullopt;
  return asset_source(address);
}

}  // namespace hemline::game
