#pragma once
// What one launch of the game was handed: the platform's services and where the built assets
// are. The program that starts the game sets it before the first scene loads.

#include <filesystem>
#include <string>

#include "platform/services.h"

namespace hemline::render {
class AssetIndex;
}

namespace hemline::game {

class LaunchContext {
 public:
  // `services` and `assets` must outlive the launch.
  static void Begin(platform::Services& services, const render::AssetIndex& assets);
  static void End();

  static platform::Services* Services() { return services_; }
  static const render::AssetIndex* Assets() { return assets_; }
  // The device's language tag, or "en" before there is a device.
  static std::string DeviceLanguageTag();

 private:
  static inline platform::Services* services_ = nullptr;
  static inline const render::AssetIndex* assets_ = nullptr;
};

}  // namespace hemline::game
