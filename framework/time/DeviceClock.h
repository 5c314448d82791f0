#pragma once
#include <optional>

#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"

namespace Korvi {

// The device's wall clock and time zone as the game sees them. By default the
// system clock and the machine's zone; tests (and the debug tools) pin the instant
// and the zone so day changes and zone differences can be driven.
class DeviceClock {
 public:
  // Kind Utc.
  static DateTime UtcNow();
  // Kind Local: UtcNow shifted by the zone's offset at that instant.
  static DateTime Now();
  // Local midnight of today, kind Local.
  static DateTime Today() { return Now().Date(); }

  // The local zone's offset from UTC at the given UTC instant.
  static TimeSpan UtcOffset(const DateTime& utc);
  // Kind Local / Utc results; a value already of the target kind is returned as is.
  static DateTime ToLocalTime(const DateTime& value);
  static DateTime ToUniversalTime(const DateTime& value);

  // Pins the current instant (given as UTC); Advance moves a pinned instant on.
  static void SetUtcNow(const DateTime& utc);
  static void Advance(TimeSpan span);
  // Uses a fixed zone offset instead of the machine's zone.
  static void SetUtcOffset(TimeSpan offset);
  // Back to the system clock and the machine's zone.
  static void Reset();

 private:
  static std::optional<DateTime> pinnedUtc_;
  static std::optional<TimeSpan> fixedOffset_;
};

}  // namespace Korvi
