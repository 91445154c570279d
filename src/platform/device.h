#pragma once
// What the game asks of the device itself: its language, runtime permissions, the soft keyboard,
// and handing a web page or a file to another application.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/owner.h"

namespace hemline::platform {

// The player's answer to a permission request.
enum class PermissionAnswer {
  kGranted,
  kDenied,         // this time; the game may ask again
  kDeniedForGood,  // and not to be asked again: later requests are refused without a dialog
};

// The permission the picture screens need before they write a photo.
inline constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

class Device {
 public:
  virtual ~Device() = default;

  // The device language in a phone's form: language, then script where one is needed, then
  // region ("zh-Hans-CN", "zh-Hant-TW", "en-US", "ja").
  virtual std::string LanguageTag() const = 0;

  virtual bool HasPermission(std::string_view permission) const = 0;
  // Asks the player. The answer comes from a later Poll, as a phone's does once its dialog closes.
  virtual void RequestPermission(std::string_view permission, Owner owner,
                                 std::function<void(PermissionAnswer)> answer) = 0;

  // Pixels at the bottom of the screen that the soft keyboard covers now; the visible height of
  // the window is the screen height less this.
  virtual int KeyboardHeight() const = 0;

  // Opens an http or https address in the browser. False when it is no such address or no browser
  // could be started.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Opens a file with the application the desktop chooses for it. False when it is not a file.
  virtual bool OpenFile(const std::filesystem::path& file) = 0;

  // Delivers answers that have come in; the frame loop calls it once a frame.
  virtual void Poll() = 0;
};

}  // namespace hemline::platform
