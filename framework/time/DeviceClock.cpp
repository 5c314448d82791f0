/*
 * Supplies the current time and converts between UTC and local time, with two optional overrides
 * held in static state. Now goes through UtcNow and ToLocalTime, so a pinned instant and a fixed
 * offset affect local readings as well. Both overrides last until Reset and can be set
 * independently of each other.
 */
#include "framework/time/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Korvi {

std::optional<DateTime> DeviceClock::pinnedUtc_;
std::optional<TimeSpan> DeviceClock::fixedOffset_;

namespace {
// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

int64_t ToUnixSeconds(const DateTime& utc) {
  int64_t t = utc.Ticks() - kUnixEpochTicks;
  // Rounds down for instants before 1970, where plain division would round toward zero: one tick
  // before the epoch gives -1, not 0.
  return t >= 0 ? t / DateTime::TicksPerSecond : -((-t + DateTime::TicksPerSecond - 1) / DateTime::TicksPerSecond);
}
}  // namespace

DateTime DeviceClock::UtcNow() {
  if (pinnedUtc_) return pinnedUtc_->WithKind(DateTimeKind::Utc);
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan DeviceClock::UtcOffset(const DateTime& utc) {
  if (fixedOffset_) return *fixedOffset_;
  std::time_t secs = static_cast<std::time_t>(ToUnixSeconds(utc));
  std::tm local{};
  // A failed zone lookup is treated as a zero offset, so local time then equals UTC.
  if (!localtime_r(&secs, &local)) return TimeSpan();
  return TimeSpan::FromTicks(static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond);
}

DateTime DeviceClock::Now() { return ToLocalTime(UtcNow()); }

DateTime DeviceClock::ToLocalTime(const DateTime& value) {
  // An Unspecified value counts as UTC here and as local time in ToUniversalTime.
  if (value.Kind() == DateTimeKind::Local) return value;
  return value.Add(UtcOffset(value)).WithKind(DateTimeKind::Local);
}

DateTime DeviceClock::ToUniversalTime(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return value;
  // The offset belongs to the UTC instant; guess it from the local reading, then
  // correct once (enough across a daylight-saving step).
  TimeSpan guess = UtcOffset(value.WithKind(DateTimeKind::Utc));
  TimeSpan offset = UtcOffset(value.WithKind(DateTimeKind::Utc) - guess);
  return (value - offset).WithKind(DateTimeKind::Utc);
}

void DeviceClock::SetUtcNow(const DateTime& utc) { pinnedUtc_ = utc.WithKind(DateTimeKind::Utc); }

void DeviceClock::Advance(TimeSpan span) {
  // A running clock cannot be moved, so SetUtcNow has to come first.
  if (!pinnedUtc_) throw std::logic_error("DeviceClock::Advance needs a pinned instant");
  pinnedUtc_ = pinnedUtc_->Add(span);
}

void DeviceClock::SetUtcOffset(TimeSpan offset) { fixedOffset_ = offset; }

void DeviceClock::Reset() {
  pinnedUtc_.reset();
  fixedOffset_.reset();
}

}  // namespace Korvi
