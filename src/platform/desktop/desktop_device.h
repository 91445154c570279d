#pragma once
// The device services of a desktop: the language from the locale (or --lang), permissions that are
// granted unless a test says otherwise, no soft keyboard, and the desktop's opener for web pages
// and files.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/xdg_folders.h"
#include "platform/device.h"

namespace hemline::platform::desktop {

// How permission requests are answered from now on; "grant", "deny" or "never" in playtest.
enum class PermissionSwitch {
  kGrant,  // held, and any request is granted
  kDeny,   // not held; a request is denied this time
  kNever,  // not held; a request is denied for good
};
std::optional<PermissionSwitch> PermissionSwitchNamed(std::string_view name);

// A POSIX locale name in a phone's form: "zh_CN.UTF-8" gives "zh-Hans-CN", "zh_TW" "zh-Hant-TW",
// "en_US" "en-US", "sr_RS@latin" "sr-Latn-RS"; "C", "POSIX" and "" give "en-US".
std::string LanguageTagFromLocale(std::string_view locale);

struct DesktopDeviceOptions {
  std::optional<std::string> language;  // a tag that overrides the locale, as --lang gives it
  Environment environment = ProcessEnvironment();
  // The program, with any leading arguments, that opens a web address or a file given last.
  std::vector<std::string> opener = {"xdg-open"};
};

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DesktopDeviceOptions options = {});
  ~DesktopDevice() override;

  std::string LanguageTag() const override;
  bool HasPermission(std::string_view permission) const override;
  void RequestPermission(std::string_view permission, Owner owner,
                         std::function<void(PermissionAnswer)> answer) override;
  int KeyboardHeight() const override;
  bool OpenUrl(std::string_view url) override;
  bool OpenFile(const std::filesystem::path& file) override;
  void Poll() override;

  void SetPermissionSwitch(PermissionSwitch value);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hemline::platform::desktop
