/*
 * Holds a duration as one 64-bit tick count and derives the rest from it. The constants build on
 * one another from the millisecond up, and constructors, factories and getters scale by them.
 * Values are immutable except through the compound operators, and the arithmetic works directly on
 * ticks, so adding and subtracting lose no precision.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace Korvi {

// A signed duration in 100 ns ticks, as date arithmetic hands it out.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // The int64_t constants widen the products to 64 bits: one hour is 36,000,000,000 ticks, which
  // would not fit an int. Parts need not be in clock range, so 90 minutes is the same value as 1
  // hour 30.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // Rounded to the nearest millisecond, like the class library does.
  static TimeSpan FromDays(double v) { return FromScaled(v, TicksPerDay); }
  static TimeSpan FromHours(double v) { return FromScaled(v, TicksPerHour); }
  static TimeSpan FromMinutes(double v) { return FromScaled(v, TicksPerMinute); }
  static TimeSpan FromSeconds(double v) { return FromScaled(v, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double v) { return FromScaled(v, TicksPerMillisecond); }
  // Takes the count as it is, without the scaling step of the double factories.
  static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Days to Milliseconds are the parts of one split duration, not totals. Division truncates
  // toward zero and the remainder keeps the sign, so minus 36 hours gives Days -1 and Hours -12.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  // The Total getters express the whole duration in one unit, with its fraction: 36 hours gives
  // TotalDays 1.5, where Days gives 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  // Compares ticks_, the one field; the defaulted form also supplies ==.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // scale is the number of ticks in one unit of value.
  static TimeSpan FromScaled(double value, int64_t scale);
  int64_t ticks_ = 0;
};

}  // namespace Korvi
