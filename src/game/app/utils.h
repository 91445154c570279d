#pragma once
// Small shared operations: logging, the countdown texts, Unix time and local date-and-time
// arithmetic. "Now" is the running engine's wall clock, so a replayed run sees the same dates.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/owner.h"

namespace hemline::engine {
class GameObject;
}
namespace hemline::platform {
class Device;
}

namespace hemline::game {

// A local date and time to the second.
using DateTime = std::chrono::local_seconds;

// Answer to a storage-permission request; "Stute" means state.
enum class AndroidPermissionStute : int {
  Stute_Exist = 1,  // not sent
  Stute_Granted = 2,
  Stute_Denied = 3,
  Stute_DeniedAndNeverAgain = 4,
};

class Utils {
 public:
  static void Print(std::string_view text);
  static void Error(std::string_view text);

  // The time left from `current` to `future` as its last `pos` parts of days, hours, minutes and
  // seconds, each of at least two digits, joined by ":"; none when no time is left. `pos` is
  // clamped to 1..4.
  static std::optional<std::string> Offset_Time(DateTime current, DateTime future, int pos);
  // Now as whole Unix seconds (UTC).
  static std::int64_t GetCurDateTimep();
  // Seconds since Unix time `t`.
  static int GetLeftTimeSinceTimep(std::int64_t t);
  // A countdown text: "mm:ss", "hh:mm:ss" from an hour on, "dd:hh:mm:ss" from a day on.
  static std::string FormatTimep(int seconds);
  static DateTime GetNowTime();
  // `d1` - `d2` in whole seconds.
  static std::int64_t GetLeftSecond(DateTime d1, DateTime d2);
  // True when `dt` falls on any local calendar day but today.
  static bool IsNewDayWithDay(DateTime dt);

  // The saved form of a local date and time, "YYYY-MM-DD HH:MM:SS", and back; none for a text that
  // is not one.
  static std::string DateText(DateTime dt);
  static std::optional<DateTime> ParseDateText(std::string_view text);
  // The next local midnight after `dt`.
  static DateTime NextMidnight(DateTime dt);
  // The local date and time of a moment.
  static DateTime ToLocal(std::chrono::sys_seconds moment);

  // Shows or hides every direct child of `parent`, from the last child to the first.
  static void SetAllChildVisible(engine::GameObject& parent, bool visible);

  // True when the permission is already granted. Otherwise asks the player and returns false; the
  // answer, logged, reaches `callback` (which may be empty) while `owner` lives.
  using PermissionCallback = std::function<void(AndroidPermissionStute)>;
  static bool GetAndroidPermission(std::string_view permissionName, PermissionCallback callback,
                                   platform::Owner owner = platform::Owner::Forever());
  // The device that permission requests go to; a launch sets it before any screen opens. Without
  // one every permission counts as granted, as on the desktop.
  static void SetDevice(platform::Device* device);
};

}  // namespace hemline::game
