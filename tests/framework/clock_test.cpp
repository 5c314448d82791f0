/*
 * Checks a date type counted in ticks, its text and save forms, the game's clock and the version
 * check. The clock tests set the device's UTC time and its offset by hand; the local time and the
 * current day follow from these two, unless an override replaces the date. The version tests keep
 * the last version in the settings of a running engine and play several launches in a row.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveDateTime.h"
#include "framework/time/DateTime.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "framework/time/KorviStd.h"
#include "framework/time/VersionManager.h"

namespace zolt_test {
namespace {

using Korvi::DateTime;
using Korvi::DateTimeKind;
using Korvi::DayOfWeek;
using Korvi::DeviceClock;
using Korvi::FormatException;
using Korvi::KorviDateTime;
using Korvi::KorviStd;
using Korvi::TimeSpan;
using Korvi::VersionManager;

TEST(DateTime, CalendarArithmetic) {
  DateTime d(2024, 3, 9);
  // 738,953 days after 0001-01-01, at 864,000,000,000 ticks a day.
  EXPECT_EQ(d.Ticks(), 638455392000000000LL);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
  // The last tick before the year 10000: a millisecond has 10,000 ticks, so 9,999 more still fit
  // after the 999th.
  EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
  EXPECT_EQ(DateTime(2024, 3, 10).DayOfWeek(), DayOfWeek::Sunday);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  // Years divisible by 100 are leap years only if 400 divides them too, hence 28 days here and 29
  // in 2000.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1.5), DateTime(2024, 1, 1, 0, 30, 0));
  EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
  // The day is cut to the length of the target month instead of running over into the next one;
  // adding a year to 29 February does the same.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 3, 9, 17, 5, 0, 750).Date(), d);
  EXPECT_EQ((DateTime(2024, 3, 10) - d).TotalHours(), 24.0);
  // A default date is already the earliest day, so a step back leaves the range and throws instead
  // of wrapping.
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // Comparison looks at the ticks only.
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, ConvertsToAndFromTheSaveForm) {
  const DateTime local(2024, 3, 9, 17, 5, 0, 750, DateTimeKind::Local);
  auto saved = Korvi::Save::ToSaveDateTime(local);
  EXPECT_EQ(saved.ticks, local.Ticks());
  EXPECT_EQ(saved.kind, Korvi::Save::Nrbf::DateTimeKind::Local);
  auto back = Korvi::Save::FromSaveDateTime(saved);
  EXPECT_EQ(back, local);
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  // One tick beyond the largest date: a value out of range in a save is refused, not clamped.
  EXPECT_THROW(Korvi::Save::FromSaveDateTime({DateTime::MaxTicks + 1, {}}), std::out_of_range);
}

TEST(DateTime, FieldsRoundTripThroughTicks) {
  // The fixed seed makes a failing date come up again on the next run.
  std::mt19937_64 gen(11);
  for (int i = 0; i < 20000; ++i) {
    // The remainder keeps the random ticks from 0 to one below the maximum, so the constructor
    // gets a valid date.
    DateTime d(static_cast<int64_t>(gen() % static_cast<uint64_t>(DateTime::MaxTicks)));
    DateTime back(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second(), d.Millisecond());
    // The fields stop at milliseconds, so the ticks below one are lost: 12,345 ticks come back as
    // 10,000.
    ASSERT_EQ(back.Ticks(), d.Ticks() - d.Ticks() % DateTime::TicksPerMillisecond);
    // Counted from 1, so 1 January, with a difference of 0 days, is day 1.
    ASSERT_EQ(d.DayOfYear(), static_cast<int>((d.Date() - DateTime(d.Year(), 1, 1)).TotalDays()) + 1);
  }
}

TEST(DateTime, CustomFormats) {
  const DateTime t(2024, 3, 9, 17, 5, 0, 750);
  struct Case {
    const char* format;
    const char* text;
  };
  // Small f keeps trailing zeros and capital F drops them: 750 ms print as .750 or .75. Text in
  // quotes or after a backslash is copied as it is.
  const Case cases[] = {
      {"yyyy'-'MM'-'dd'T'HH':'mm':'ss", "2024-03-09T17:05:00"},
      {"yyMMdd", "240309"},
      {"MMM yyyy", "Mar 2024"},
      {"dddd d MMMM", "Saturday 9 March"},
      {"h:mm tt", "5:05 PM"},
      {"HH:mm:ss.fff", "17:05:00.750"},
      {"ss.FFFF", "00.75"},
      {"ss.FFF", "00.75"},
      {"\"at\" H\\h", "at 17h"},
  };
  for (const Case& c : cases) EXPECT_EQ(t.ToString(c.format), c.text) << c.format;
  // With no fraction at all, capital F removes the point before it as well.
  EXPECT_EQ(DateTime(2024, 3, 9, 0, 0, 5).ToString("HH:mm:ss.FFF"), "00:00:05");
  // The 12-hour clock has no hour 0, so half past midnight prints as 12.
  EXPECT_EQ(DateTime(2024, 3, 9, 0, 30, 0).ToString("h tt"), "12 AM");
}

TEST(DateTime, ParseExactIsStrict) {
  constexpr std::string_view f = KorviStd::DateTimeFormat;
  EXPECT_EQ(DateTime::ParseExact("2024-03-09T17:05:00", f), DateTime(2024, 3, 9, 17, 5, 0));
  EXPECT_EQ(DateTime::ParseExact("0001-01-01T00:00:00", f), DateTime());
  // Fields the format does not mention start at their lowest value: here the date is 1 January of
  // year 1, and below the day is the 1st.
  EXPECT_EQ(DateTime::ParseExact("17:05:00.75", "HH:mm:ss.FFF"), DateTime(1, 1, 1, 17, 5, 0, 750));
  EXPECT_EQ(DateTime::ParseExact("Mar 2024", "MMM yyyy"), DateTime(2024, 3, 1));
  // Near misses of the format: digits left out, a wrong separator, days, hours or months out of
  // range, and text that is too long, too short or empty.
  const char* bad[] = {"2024-3-09T17:05:00", "2024-03-09 17:05:00", "2024-02-30T00:00:00", "2024-03-09T24:00:00",
                       "2024-03-09T17:05:00Z", "2024-03-09T17:05", "", "24-03-09T17:05:00", "2024-13-01T00:00:00"};
  for (const char* text : bad) EXPECT_THROW(DateTime::ParseExact(text, f), FormatException) << text;
}

class ClockTest : public ::testing::Test {
 protected:
  // Runs after a failed test too, so a time, offset or override set by one test cannot reach the
  // next.
  void TearDown() override {
    DeviceClock::Reset();
    KorviDateTime::ClearOverrideForTests();
  }
};

TEST_F(ClockTest, KorviStdTextForm) {
  EXPECT_EQ(KorviStd::DateTimeToString(DateTime(2024, 3, 9, 17, 5, 0, 750)), "2024-03-09T17:05:00");
  EXPECT_EQ(KorviStd::ParseDateTime("2024-03-09T17:05:00"), DateTime(2024, 3, 9, 17, 5, 0));
  EXPECT_THROW(KorviStd::ParseDateTime("2024/03/09"), FormatException);
  DeviceClock::SetUtcNow(DateTime(2024, 3, 9, 1, 2, 3));
  // With this offset a mix-up of UTC and local time would show, as the local time is 10:02:03.
  DeviceClock::SetUtcOffset(TimeSpan(9, 0, 0));
  EXPECT_EQ(KorviStd::UtcNow(), DateTime(2024, 3, 9, 1, 2, 3));
  EXPECT_EQ(KorviStd::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(KorviStd::UtcNowAsString(), "2024-03-09T01:02:03");
}

TEST_F(ClockTest, TodayChangesAtLocalMidnight) {
  DeviceClock::SetUtcOffset(TimeSpan(9, 0, 0));
  DeviceClock::SetUtcNow(DateTime(2024, 3, 9, 14, 59, 0));  // 23:59 local
  EXPECT_EQ(KorviDateTime::Today(), DateTime(2024, 3, 9));
  EXPECT_EQ(KorviDateTime::Now(), DateTime(2024, 3, 9, 23, 59, 0));
  EXPECT_EQ(KorviDateTime::Now().Kind(), DateTimeKind::Local);
  DeviceClock::Advance(TimeSpan(0, 2, 0));  // 00:01 local
  EXPECT_EQ(KorviDateTime::Today(), DateTime(2024, 3, 10));
}

TEST_F(ClockTest, SameInstantIsADifferentDayInAnotherZone) {
  DeviceClock::SetUtcNow(DateTime(2024, 3, 9, 20, 0, 0));
  DeviceClock::SetUtcOffset(TimeSpan(9, 0, 0));
  EXPECT_EQ(KorviDateTime::Today(), DateTime(2024, 3, 10));
  // The instant stays at 20:00 UTC; only the zone moves, from 05:00 on the 10th to 10:00 on the
  // 9th.
  DeviceClock::SetUtcOffset(-TimeSpan(10, 0, 0));
  EXPECT_EQ(KorviDateTime::Today(), DateTime(2024, 3, 9));
  EXPECT_EQ(KorviDateTime::Now(), DateTime(2024, 3, 9, 10, 0, 0));
  // The way back uses the offset now in force: 10:00 plus 10 hours is 20:00 UTC.
  EXPECT_EQ(DeviceClock::ToUniversalTime(KorviDateTime::Now()), DateTime(2024, 3, 9, 20, 0, 0));
  EXPECT_EQ(KorviStd::UtcNow(), DateTime(2024, 3, 9, 20, 0, 0)) << "UTC does not depend on the zone";
}

TEST_F(ClockTest, OverrideKeepsDateOnlyAndTheDevicesTimeOfDay) {
  DeviceClock::SetUtcOffset(TimeSpan());
  DeviceClock::SetUtcNow(DateTime(2024, 3, 9, 8, 30, 15));
  int raised = 0;
  auto sub = KorviDateTime::OnTodayOverrided().Subscribe([&] { ++raised; });
  // The 22:45 is dropped: only the date is kept, and Now joins it to the device's 08:30:15.
  KorviDateTime::OverrideToday(DateTime(2025, 1, 2, 22, 45, 0));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(KorviDateTime::Today(), DateTime(2025, 1, 2));
  EXPECT_EQ(KorviDateTime::Now(), DateTime(2025, 1, 2, 8, 30, 15));
  // With four arguments the first one is days, so the device moves on by a whole day.
  DeviceClock::Advance(TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(KorviDateTime::Today(), DateTime(2025, 1, 2)) << "the override does not follow the device's days";
  KorviDateTime::OverrideToday(DateTime(2025, 1, 5));
  EXPECT_EQ(raised, 2);
}

TEST(VersionManager, CompareVersion) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Parts compare as numbers, so 1.10 is above 1.9. Only three count: a fourth is ignored, while a
  // missing third ranks below 0.
  const Case cases[] = {
      {"1.10.0", "1.9.0", 1}, {"1.2.3.4", "1.2.3", 0}, {"1.8.0", "1.8.0", 0}, {"1.7.5", "1.8.0", -1},
      {"2.0.0", "1.99.99", 1}, {"1.09.0", "1.10.0", -1}, {"1.2", "1.2.0", -1}, {"1.2.3", "1.2.3.9", 0},
  };
  // Reduces the result to -1, 0 or 1, since only its sign is expected, not its size.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(VersionManager::CompareVersion(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(VersionManager::CompareVersion(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(VersionManager, MigrationsPassOnlyOnTheFirstLaunchOfAVersion) {
  engine::Engine e(engine::EngineConfig{"", 1});
  engine::LogCapture log;
  // Fresh install: nothing passes.
  VersionManager::CheckVersion("1.7.5");
  EXPECT_EQ(*VersionManager::LastVersion(), "1.7.5");
  // On a first launch the last version equals the current one, so no version lies between them.
  EXPECT_FALSE(VersionManager::CheckVersionPassed("1.7.5"));
  EXPECT_FALSE(VersionManager::CheckVersionPassed("1.0.0"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Version Checked :: Current - 1.7.5, Last - 1.7.5"));
  // The update launch.
  VersionManager::CheckVersion("1.8.0");
  EXPECT_EQ(engine::Settings::GetString("game_version"), "1.8.0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Version Checked :: Current - 1.8.0, Last - 1.7.5"));
  EXPECT_TRUE(VersionManager::CheckVersionPassed("1.8.0"));
  // Passed means above the last version and not above the current one: from 1.7.5 to 1.8.0 this
  // holds for 1.7.6 and 1.8.0, but not for 1.7.5 or 1.8.1.
  EXPECT_TRUE(VersionManager::CheckVersionPassed("1.7.6"));
  EXPECT_FALSE(VersionManager::CheckVersionPassed("1.7.5"));
  EXPECT_FALSE(VersionManager::CheckVersionPassed("1.8.1"));
  // Every later launch.
  VersionManager::CheckVersion("1.8.0");
  // The launch before has made 1.8.0 the last version, so the same migration does not pass twice.
  EXPECT_FALSE(VersionManager::CheckVersionPassed("1.8.0"));
  // The boot form takes the build's version.
  VersionManager::CheckVersion();
  EXPECT_EQ(*VersionManager::CurrentVersion(), ZOLT_VERSION);
}

}  // namespace
}  // namespace zolt_test
