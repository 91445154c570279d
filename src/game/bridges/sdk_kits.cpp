/*
 * Keeps the launch's kits and asset source in file-level variables and answers requests from them,
 * turning to LaunchContext when none was chosen. Begin also drops the bridges' cached state, so
 * that it is rebuilt from the new choice.
 */
#include "game/bridges/sdk_kits.h"

#include "engine/render/asset_index.h"
#include "game/app/launch_context.h"
#include "game/bridges/facebook_plugin.h"
#include "game/bridges/json_data_config.h"
#include "platform/file_io.h"

namespace hemline::game {
namespace {

// Borrowed pointers: nothing here deletes the kits.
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
  // Without this reset, a manager built earlier would go on serving settings read from the
  // previous source.
  ConfigManager::Begin();
  FacebookPlugin::Begin();
}

// The loaded configuration is left in place here; it is the next Begin that drops it.
void SdkKits::End() {
  ad_kit = nullptr;
  attribution_kit = nullptr;
  social_kit = nullptr;
  asset_source = {};
}

platform::AdKit* SdkKits::Ads() {
  if (ad_kit) return ad_kit;
  platform::Services* launch = LaunchContext::Services();
  return launch ? &launch->ads : nullptr;
}

platform::AttributionKit* SdkKits::Attribution() {
  if (attribution_kit) return attribution_kit;
  platform::Services* launch = LaunchContext::Services();
  return launch ? &launch->attribution : nullptr;
}

platform::SocialKit* SdkKits::Social() {
  if (social_kit) return social_kit;
  platform::Services* launch = LaunchContext::Services();
  return launch ? &launch->social : nullptr;
}

std::optional<std::string> SdkKits::AssetText(std::string_view address) {
  // A chosen source has the last word: when it returns none, the built assets are not tried.
  if (asset_source) return asset_source(address);
  const render::AssetIndex* assets = LaunchContext::Assets();
  if (!assets) return std::nullopt;
  const render::FileEntry* entry = assets->FindTable(address);
  if (!entry) return std::nullopt;
  return platform::ReadFileWhole(assets->PathOf(entry->file));
}

}  // namespace hemline::game
