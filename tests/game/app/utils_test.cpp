/*
 * Checks the Utils helpers for countdown texts, dates, permissions and the visibility of children.
 * Dates are built with At, and the checks that depend on the present time set it through
 * ClockedEngine, so the machine's own clock and time zone play no part. The permission test puts a
 * fake device into Utils, which keeps it beyond the call, so it has to be taken out again.
 */
#include "game/app/utils.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/app/test_clock.h"
#include "platform/device.h"

namespace hemline::game {
namespace {

using namespace std::chrono;

// Starts from midnight of the given day and adds the time to it, so At(2026, 6, 15, 10) is ten in
// the morning.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
  return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(FormatTimep, WritesCountdowns) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Hours appear from 3600 seconds and days from 86400. For example 90061 is 86400 + 3600 + 60 +
  // 1, one of each part, and a negative count is written as zero.
  const Case cases[] = {
      {0, "00:00"},           {59, "00:59"},          {61, "01:01"},           {3599, "59:59"},
      {3600, "01:00:00"},     {3660, "01:01:00"},     {36000, "10:00:00"},     {86399, "23:59:59"},
      {86400, "01:00:00:00"}, {90061, "01:01:01:01"}, {864000, "10:00:00:00"}, {-5, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::FormatTimep(c.seconds), c.text) << c.seconds;
}

TEST(OffsetTime, KeepsTheLastParts) {
  DateTime start = At(2026, 3, 1);
  struct Case {
    seconds left;
    int pos;
    const char* text;
  };
  // The second value is how many parts to keep, counted from the seconds. One day and two hours
  // cut to three parts loses the day and reads "02:00:00", and with four it reads "01:02:00:00".
  // Two digits are a minimum, so 100 days take three.
  const Case cases[] = {
      {hours{1} + minutes{2} + seconds{3}, 3, "01:02:03"},
      {hours{1} + minutes{2} + seconds{3}, 2, "02:03"},
      {days{1} + hours{2}, 3, "02:00:00"},
      {days{1} + hours{2}, 4, "01:02:00:00"},
      {days{100}, 4, "100:00:00:00"},
      {seconds{7}, 1, "07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utils::Offset_Time(start, start + c.left, c.pos), c.text) << c.text;
  // An end that is not later than the start gives no text at all, not a row of zeros.
  EXPECT_EQ(Utils::Offset_Time(start, start, 3), std::nullopt);
  EXPECT_EQ(Utils::Offset_Time(start, start - seconds{1}, 3), std::nullopt);
}

TEST(DateTimes, DifferencesDaysAndSavedText) {
  DateTime a = At(2026, 12, 31, 23, 59, 0);
  // The second date is taken from the first, so the sign tells which is later.
  EXPECT_EQ(Utils::GetLeftSecond(a + seconds{90}, a), 90);
  EXPECT_EQ(Utils::GetLeftSecond(a, a + seconds{90}), -90);

  DateTime now = At(2026, 6, 15, 10);
  testing::ClockedEngine engine;
  engine.SetLocal(now);
  // The calendar date decides, not the time passed: a day before counts as well as a day after,
  // while 23:59:59 on the same date does not, though it is almost fourteen hours ahead.
  EXPECT_TRUE(Utils::IsNewDayWithDay(now + days{1}));
  EXPECT_TRUE(Utils::IsNewDayWithDay(now - days{1}));
  EXPECT_FALSE(Utils::IsNewDayWithDay(At(2026, 6, 15, 23, 59, 59)));
  engine.SetUtc(sys_seconds{seconds{1000}});
  EXPECT_EQ(Utils::GetCurDateTimep(), 1000);
  // 1000 on the clock less 400 leaves 600.
  EXPECT_EQ(Utils::GetLeftTimeSinceTimep(400), 600);

  EXPECT_EQ(Utils::DateText(a), "2026-12-31 23:59:00");
  EXPECT_EQ(Utils::ParseDateText("2026-12-31 23:59:00"), a);
  EXPECT_EQ(Utils::NextMidnight(a), At(2027, 1, 1));
  // Each text breaks one thing: nothing there, no time, a day February does not have, hour 24, the
  // wrong separators, and a letter in the year.
  for (const char* bad : {"", "2026-12-31", "2026-02-30 10:00:00", "2026-12-31 24:00:00",
                          "2026/12/31 10:00:00", "x026-12-31 10:00:00"})
    EXPECT_EQ(Utils::ParseDateText(bad), std::nullopt) << bad;
}

// A device whose player answers every permission request with `answer`.
class AnsweringDevice : public platform::Device {
 public:
  std::string LanguageTag() const override { return "en"; }
  bool HasPermission(std::string_view) const override { return granted; }
  // Answers inside the call, so the test need not poll, and passes nothing on once the owner has
  // gone. The request is counted either way.
  void RequestPermission(std::string_view, platform::Owner owner,
                         std::function<void(platform::PermissionAnswer)> reply) override {
    ++asked;
    if (owner.Alive()) reply(answer);
  }
  int KeyboardHeight() const override { return 0; }
  bool OpenUrl(std::string_view) override { return false; }
  bool OpenFile(const std::filesystem::path&) override { return false; }
  void Poll() override {}

  bool granted = false;
  platform::PermissionAnswer answer = platform::PermissionAnswer::kGranted;
  int asked = 0;
};

TEST(Permission, AnswersArePassedOnOnlyWhenAsked) {
  AnsweringDevice device;
  Utils::SetDevice(&device);
  std::vector<AndroidPermissionStute> answers;
  auto record = [&](AndroidPermissionStute s) { answers.push_back(s); };

  // A permission already held is reported by the return value alone: the player is not asked and
  // the callback stays silent.
  device.granted = true;
  EXPECT_TRUE(Utils::GetAndroidPermission(platform::kStoragePermission, record));
  EXPECT_EQ(device.asked, 0);
  EXPECT_TRUE(answers.empty());

  device.granted = false;
  using A = platform::PermissionAnswer;
  // The return value is false even when the player agrees, since it tells only whether the
  // permission was held beforehand. The outcome comes through the callback.
  for (A answer : {A::kGranted, A::kDenied, A::kDeniedForGood}) {
    device.answer = answer;
    EXPECT_FALSE(Utils::GetAndroidPermission(platform::kStoragePermission, record));
  }
  // Without a callback the player's answer is simply dropped, so the list below still has three
  // entries.
  EXPECT_FALSE(Utils::GetAndroidPermission(platform::kStoragePermission, nullptr));
  EXPECT_EQ(answers, (std::vector{AndroidPermissionStute::Stute_Granted,
                                  AndroidPermissionStute::Stute_Denied,
                                  AndroidPermissionStute::Stute_DeniedAndNeverAgain}));
  // The device is a local of this test, so Utils must let go of it before it is destroyed.
  Utils::SetDevice(nullptr);
}

TEST(SetAllChildVisible, ShowsAndHidesEveryDirectChild) {
  testing::ClockedEngine engine;
  engine::GameObject& parent = engine::GameObject::Create("parent");
  engine::GameObject& a = engine::GameObject::Create("a", &parent);
  engine::GameObject& b = engine::GameObject::Create("b", &parent);
  engine::GameObject& grandchild = engine::GameObject::Create("c", &b);
  Utils::SetAllChildVisible(parent, false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  // Its own flag is untouched even though its parent is now hidden, because only direct children
  // are switched.
  EXPECT_TRUE(grandchild.activeSelf());
  EXPECT_TRUE(parent.activeSelf());
  Utils::SetAllChildVisible(parent, true);
  EXPECT_TRUE(a.activeSelf() && b.activeSelf());
}

}  // namespace
}  // namespace hemline::game
