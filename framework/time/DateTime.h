#pragma once
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/time/TimeSpan.h"

namespace Korvi {

// Same numbering as the class library, so saves carry the kind unchanged.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A text that does not match the pattern it is parsed with.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A calendar date and time of the proleptic Gregorian calendar: 100 ns ticks since
// 0001-01-01 00:00:00 plus a kind, as the save files store it. Comparison looks at
// the ticks only, as the class library does.
class DateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
  static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
  static constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
  static constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
  static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

  // The minimum value, 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  // Throws std::out_of_range outside [0, MaxTicks].
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  Korvi::DayOfWeek DayOfWeek() const { return static_cast<Korvi::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7); }
  // Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // All throw std::out_of_range when the result leaves the calendar. The double
  // forms round to the nearest millisecond, like the class library.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
  DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
  DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
  DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
  DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
  // The day is clamped to the target month's length.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // Custom patterns of the class library with the invariant culture: y..yyyy, M..MMMM,
  // d..dddd, H, HH, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, t, tt, '...' and
  // "..." literals, \x escapes; any other character stands for itself. A pattern
  // letter this type does not know (z, K, g) throws FormatException.
  std::string ToString(std::string_view format) const;
  // Exact parse of text with the same patterns; throws FormatException. The result
  // has the kind given.
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             DateTimeKind kind = DateTimeKind::Unspecified);

  DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Korvi
