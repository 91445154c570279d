#pragma once
// The desktop's platform, opened as a whole on its folders: the one place that joins the desktop
// pieces, for the game and for playtest alike.
//
// Each frame: BeginFrame() before anything else runs (answers, adverts and kit callbacks arrive
// there), EndFrame() after everything (what the frame set is saved in one transaction).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/curl_web_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_pictures.h"
#include "platform/desktop/desktop_social.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/local_attribution.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/services.h"

namespace hemline::platform::desktop {

struct DesktopPlatformOptions {
  std::optional<std::filesystem::path> data_dir;  // --data-dir: everything under one folder
  std::optional<std::string> language;            // --lang
  TimeSource clock = SteadyClock();               // the game's real-time source
  bool lockstep = false;  // each web request answered by exactly the next frame (playtest)
  AdsMode ads = AdsMode::kManual;
  Environment environment = ProcessEnvironment();
};

class DesktopPlatform;

struct DesktopPlatformOpening {
  std::unique_ptr<DesktopPlatform> platform;         // empty when the game cannot start
  std::string error;                                 // one line that says why
  std::optional<std::filesystem::path> moved_aside;  // damaged saves kept here, to tell the player
};

class DesktopPlatform {
 public:
  // Makes the folders, takes the saves (refused while another copy holds them) and starts every
  // service.
  static DesktopPlatformOpening Open(DesktopPlatformOptions options);

  Services services();
  const AppFolders& folders() const { return folders_; }

  void BeginFrame();
  // False when the frame could not be saved; what it set is kept for the next try.
  bool EndFrame();

  // The desktop pieces themselves, for the switches that tests and playtest throw.
  SqlitePreferences& preferences() { return *preferences_; }
  CurlWebClient& web() { return web_; }
  DesktopDevice& device() { return device_; }
  DesktopPictures& pictures() { return pictures_; }
  HouseAds& ads() { return ads_; }
  LocalAttribution& attribution() { return attribution_; }
  DesktopSocial& social() { return social_; }

 private:
  DesktopPlatform(AppFolders folders, std::unique_ptr<SqlitePreferences> preferences,
                  DesktopPlatformOptions options);

  AppFolders folders_;
  std::unique_ptr<SqlitePreferences> preferences_;
  CurlWebClient web_;
  DesktopDevice device_;
  DesktopPictures pictures_;
  HouseAds ads_;
  LocalAttribution attribution_;
  DesktopSocial social_;
};

}  // namespace hemline::platform::desktop
