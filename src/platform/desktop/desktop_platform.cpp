/*
 * Builds the desktop services in dependency order and hands them out as one bundle. Open() stops
 * at the first step that fails and returns its error with no platform.
 */
#include "platform/desktop/desktop_platform.h"

namespace hemline::platform::desktop {

DesktopPlatformOpening DesktopPlatform::Open(DesktopPlatformOptions options) {
  AppFolders folders = ChooseFolders(options.data_dir, options.environment);
  if (std::optional<std::string> error = folders.Create()) return {nullptr, *error, std::nullopt};
  PreferencesOpening opening = SqlitePreferences::Open(folders.saves);
  // Saves that were moved aside are passed on even when the opening fails.
  if (!opening.preferences) return {nullptr, opening.error, opening.moved_aside};
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<DesktopPlatform> platform(
      new DesktopPlatform(std::move(folders), std::move(opening.preferences), std::move(options)));
  return {std::move(platform), {}, opening.moved_aside};
}

// The members are built in the order the header declares them: folders_ has to come before
// pictures_ and attribution_, which read it, as the parameter has been moved from by then. The
// opener function keeps `this`, so it is good only while the platform lives.
DesktopPlatform::DesktopPlatform(AppFolders folders, std::unique_ptr<SqlitePreferences> preferences,
                                 DesktopPlatformOptions options)
    : folders_(std::move(folders)),
      preferences_(std::move(preferences)),
      web_({.clock = options.clock, .lockstep = options.lockstep}),
      device_({.language = options.language, .environment = options.environment}),
      pictures_(folders_.pictures,
                [this](const std::filesystem::path& file) { return device_.OpenFile(file); }),
      ads_({.clock = options.clock, .mode = options.ads}),
      attribution_(folders_.saves) {}

Services DesktopPlatform::services() {
  return {folders_,
          *preferences_,
          web_,
          device_,
          pictures_,
          ads_,
          attribution_,
          social_,
          [this](HouseAdPresenter& screen, Owner owner) {
            ads_.SetPresenter(screen, std::move(owner));
          }};
}

void DesktopPlatform::BeginFrame() {
  web_.Poll();
  device_.Poll();
  social_.Poll();
  ads_.Poll();
}

bool DesktopPlatform::EndFrame() { return preferences_->Commit(); }

}  // namespace hemline::platform::desktop
