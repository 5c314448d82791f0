#pragma once
#include <string>
#include <string_view>

#include "framework/time/DateTime.h"

namespace Korvi {

// UTC now and the one text form of stored timestamps.
class KorviStd {
 public:
  // No zone and no fraction of a second; reads back the same on every device.
  static constexpr std::string_view DateTimeFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

  static DateTime UtcNow();
  static std::string DateTimeToString(const DateTime& time);
  // Throws FormatException for a text not in DateTimeFormat. The result has no kind.
  static DateTime ParseDateTime(std::string_view dateTimeString);
  static std::string UtcNowAsString() { return DateTimeToString(UtcNow()); }
};

}  // namespace Korvi
