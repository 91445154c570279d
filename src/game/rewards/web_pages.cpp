/*
 * Builds web addresses from the build's settings asset and hands them to the device to open. The
 * settings are read afresh for each opening and nothing is cached. A builder that lacks a part
 * returns an empty string, and Open turns that into a log line and false.
 */
#include "game/rewards/web_pages.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "game/app/launch_context.h"
#include "game/bridges/sdk_kits.h"

namespace hemline::game {
namespace {

// The store's details page of one application: host + this + identifier.
constexpr std::string_view kStoreDetailsPath = "store/apps/details?id=";

bool Open(const std::string& url, std::string_view what) {
  if (url.empty()) {
    engine::log::Warn("{}: this build names no address", what);
    return false;
  }
  platform::Services* services = LaunchContext::Services();
  if (!services || !services->device.OpenUrl(url)) {
    engine::log::Warn("{}: could not open {}", what, url);
    return false;
  }
  return true;
}

}  // namespace

WebPageSettings WebPages::Settings() {
  WebPageSettings settings;
  std::optional<std::string> text = SdkKits::AssetText(kAddress);
  if (!text) return settings;
  std::string error;
  if (!serial::FromJson(*text, settings, serial::EnumForm::Number, &error)) {
    engine::log::Error("WebPages: the settings do not read: {}", error);
    // A fresh struct goes back instead of `settings`, so that nothing a failed read left in it
    // gets out.
    return {};
  }
  return settings;
}

std::string WebPages::StorePageUrl(const WebPageSettings& settings) {
  if (settings.storeHost.empty() || settings.packageId.empty()) return {};
  return settings.storeHost + std::string(kStoreDetailsPath) + settings.packageId;
}

std::string WebPages::WebPageUrl(const WebPageSettings& settings, std::string_view path) {
  if (settings.webHost.empty()) return {};
  // No separator is added, so the host must bring its own closing slash.
  return settings.webHost + std::string(path);
}

bool WebPages::OpenStorePage() { return Open(StorePageUrl(Settings()), "store page"); }

bool WebPages::OpenWebPage(std::string_view path) {
  return Open(WebPageUrl(Settings(), path), path);
}

}  // namespace hemline::game
