/*
 * Keeps plain pointers to objects the caller owns; End nulls them, so readers must expect null
 * outside a launch.
 */
#include "game/app/launch_context.h"

namespace hemline::game {

void LaunchContext::Begin(platform::Services& services, const render::AssetIndex& assets) {
  services_ = &services;
  assets_ = &assets;
}

void LaunchContext::End() {
  services_ = nullptr;
  assets_ = nullptr;
}

std::string LaunchContext::DeviceLanguageTag() {
  return services_ ? services_->device.LanguageTag() : std::string("en");
}

}  // namespace hemline::game
