#include "game/app/utils.h"

#include <gtest/gtest.h>

#include "game/app/test_clock.h"

namespace hemline::game {
namespace {

using namespace std::chrono;

DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
  return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(FormatTimep, WritesCountdowns) {
  struct Case {
    int seconds;
    const char* text;
  };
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
  EXPECT_EQ(Utils::Offset_Time(start, start, 3), std::nullopt);
  EXPECT_EQ(Utils::Offset_Time(start, start - seconds{1}, 3), std::nullopt);
}

TEST(DateTimes, DifferencesDaysAndSavedText) {
  DateTime a = At(2026, 12, 31, 23, 59, 0);
  EXPECT_EQ(Utils::GetLeftSecond(a + seconds{90}, a), 90);
  EXPECT_EQ(Utils::GetLeftSecond(a, a + seconds{90}), -90);

  DateTime now = At(2026, 6, 15, 10);
  testing::ClockedEngine engine;
  engine.SetLocal(now);
  EXPECT_TRUE(Utils::IsNewDayWithDay(now + days{1}));
  EXPECT_TRUE(Utils::IsNewDayWithDay(now - days{1}));
  EXPECT_FALSE(Utils::IsNewDayWithDay(At(2026, 6, 15, 23, 59, 59)));
  engine.SetUtc(sys_seconds{seconds{1000}});
  EXPECT_EQ(Utils::GetCurDateTimep(), 1000);
  EXPECT_EQ(Utils::GetLeftTimeSinceTimep(400), 600);

  EXPECT_EQ(Utils::DateText(a), "2026-12-31 23:59:00");
  EXPECT_EQ(Utils::ParseDateText("2026-12-31 23:59:00"), a);
  EXPECT_EQ(Utils::NextMidnight(a), At(2027, 1, 1));
  for (const char* bad : {"", "2026-12-31", "2026-02-30 10:00:00", "2026-12-31 24:00:00",
                          "2026/12/31 10:00:00", "x026-12-31 10:00:00"})
    EXPECT_EQ(Utils::ParseDateText(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace hemline::game
