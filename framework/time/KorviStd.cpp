/*
 * Joins the device clock to DateTime's exact formatting and parsing; writing and reading share one
 * format constant, so they stay in step.
 */
#include "framework/time/KorviStd.h"

#include "framework/time/DeviceClock.h"

namespace Korvi {

DateTime KorviStd::UtcNow() { return DeviceClock::UtcNow(); }

std::string KorviStd::DateTimeToString(const DateTime& time) { return time.ToString(DateTimeFormat); }

DateTime KorviStd::ParseDateTime(std::string_view dateTimeString) {
  return DateTime::ParseExact(dateTimeString, DateTimeFormat);
}

}  // namespace Korvi
