/*
 * Holds the game's small helpers for child visibility, permissions, logging and time. Time comes
 * in two forms: whole UTC seconds since the epoch, and DateTime, a local calendar time that
 * carries no zone. ToLocal leads from the first to the second, and the day and text functions work
 * on local time. Permission requests go to the device last given to SetDevice.
 */
#include "game/app/utils.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "platform/device.h"

namespace hemline::game {
namespace {

using namespace std::chrono;

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The engine's wall clock, or the system's while no engine runs (tools, the server).
sys_seconds UtcNow() {
  auto now = engine::Engine::Exists() ? engine::Time::WallNow() : system_clock::now();
  return floor<seconds>(now);
}

platform::Device* g_device = nullptr;

// "d" with a leading zero below 10.
std::string TwoDigits(std::int64_t value) { return fmt::format("{:02}", value); }

}  // namespace

void Utils::SetAllChildVisible(engine::GameObject& parent, bool visible) {
  // Compares before it decrements, so a parent without children never enters the body with a
  // wrapped unsigned index.
  for (std::size_t i = parent.childCount(); i-- > 0;) parent.GetChild(i).SetActive(visible);
}

void Utils::SetDevice(platform::Device* device) { g_device = device; }

// True means the permission is already held and `callback` will not run. False means the player is
// being asked, and the answer comes through `callback`, so a caller has to handle both ways.
bool Utils::GetAndroidPermission(std::string_view permissionName, PermissionCallback callback,
                                 platform::Owner owner) {
  std::string name(permissionName);
  // With no device set, every permission counts as held.
  if (!g_device || g_device->HasPermission(name)) {
    Print("已经有这个权限了: " + name);
    return true;
  }
  // Copies of the name and the callback go into the lambda, because the answer can come after this
  // call has returned.
  g_device->RequestPermission(name, owner, [name, callback](platform::PermissionAnswer answer) {
    AndroidPermissionStute stute = AndroidPermissionStute::Stute_Granted;
    switch (answer) {
      case platform::PermissionAnswer::kGranted:
        Print(name + " 选择了允许");
        break;
      case platform::PermissionAnswer::kDenied:
        Print(name + " 选择了拒绝");
        stute = AndroidPermissionStute::Stute_Denied;
        break;
      case platform::PermissionAnswer::kDeniedForGood:
        Print(name + " 选择了拒绝和不再询问");
        stute = AndroidPermissionStute::Stute_DeniedAndNeverAgain;
        break;
    }
    if (callback) callback(stute);
  });
  return false;
}

void Utils::Print(std::string_view text) { spdlog::info("{}", text); }

void Utils::Error(std::string_view text) { spdlog::error("{}", text); }

// Shows the last `pos` of days, hours, minutes and seconds. For 93784 seconds, `pos` 4 gives
// 01:02:03:04 and `pos` 2 gives 03:04, so larger units are dropped and not carried into the
// smaller ones. Gives nothing once `future` is reached.
std::optional<std::string> Utils::Offset_Time(DateTime current, DateTime future, int pos) {
  std::int64_t s = GetLeftSecond(future, current);
  if (s <= 0) return std::nullopt;
  const std::int64_t parts[] = {s / kSecondsPerDay, s / kSecondsPerHour % 24,
                                s / kSecondsPerMinute % 60, s % 60};
  // Keeps the loop's start within the four parts: a `pos` of 0 shows the seconds alone, and 9
  // shows all four.
  int count = std::clamp(pos, 1, 4);
  std::string text;
  for (int i = 4 - count; i < 4; ++i) {
    if (!text.empty()) text += ':';
    text += TwoDigits(parts[i]);
  }
  return text;
}

std::int64_t Utils::GetCurDateTimep() { return UtcNow().time_since_epoch().count(); }

// Positive for a past moment and negative for one still to come.
int Utils::GetLeftTimeSinceTimep(std::int64_t t) { return static_cast<int>(GetCurDateTimep() - t); }

// Leaves out leading units that are zero, but keeps minutes and seconds: 65 gives 01:05 and 3725
// gives 01:02:05.
std::string Utils::FormatTimep(int seconds) {
  if (seconds < 0) return "00:00";
  int days = seconds / kSecondsPerDay;
  int hours = seconds % kSecondsPerDay / kSecondsPerHour;
  int mins = seconds % kSecondsPerHour / kSecondsPerMinute;
  int secs = seconds % kSecondsPerMinute;
  std::string text;
  if (days > 0) text += TwoDigits(days) + ":";
  // With days, the hours stay even when they are 0, so one day reads 01:00:00:00.
  if (days > 0 || hours > 0) text += TwoDigits(hours) + ":";
  text += TwoDigits(mins) + ":" + TwoDigits(secs);
  return text;
}

DateTime Utils::GetNowTime() { return ToLocal(UtcNow()); }

DateTime Utils::ToLocal(sys_seconds moment) {
  std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  // Applies the system's time zone, with daylight saving as it stood at that moment.
  localtime_r(&time, &local);
  // std::tm counts years from 1900 and months from 0, hence the two additions.
  auto date = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
              static_cast<unsigned>(local.tm_mday);
  return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

// Positive when `d1` is the later one, which is why Offset_Time passes the future time first.
std::int64_t Utils::GetLeftSecond(DateTime d1, DateTime d2) { return (d1 - d2).count(); }

// Compares calendar days and not elapsed time: 23:59 yesterday is a new day at 00:01. A date in
// the future counts as different too.
bool Utils::IsNewDayWithDay(DateTime dt) { return floor<days>(dt) != floor<days>(GetNowTime()); }

std::string Utils::DateText(DateTime dt) {
  auto day = floor<days>(dt);
  year_month_day ymd{day};
  hh_mm_ss time{dt - day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> Utils::ParseDateText(std::string_view text) {
  // Exactly "YYYY-MM-DD HH:MM:SS".
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    // A 0 in the shape stands for any digit; every other character must match exactly, so signs
    // and spaces are refused.
    if ((kShape[i] == '0') != digit) return std::nullopt;
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    // The shape check has left only digits here, so the conversion cannot fail.
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
  };
  year_month_day ymd{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                     day{static_cast<unsigned>(number(8, 2))}};
  int h = number(11, 2), m = number(14, 2), s = number(17, 2);
  // ok() knows month lengths and leap years, so 2023-02-29 is refused, as are 24:00:00 and a 60th
  // second.
  if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return local_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

// A time exactly at midnight gives the following midnight, a full day later, so the result is
// always after `dt`.
DateTime Utils::NextMidnight(DateTime dt) { return floor<days>(dt) + days{1}; }

}  // namespace hemline::game
