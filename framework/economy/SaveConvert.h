#pragma once
#include <cstdint>

#include "framework/save/nrbf/SaveValue.h"

namespace Korvi {

// Reads stored values the way the platform's Convert does, so files written by
// older builds with other number types still load. A value that cannot be
// converted throws Save::InvalidCastException.
struct SaveConvert {
  // Null is 0; numbers in range (fractions round to even); bools; decimal text.
  static std::int32_t ToInt32(const Save::SaveValue& value);
  // Null is false; numbers are true when not 0; "true"/"false" in any case.
  static bool ToBoolean(const Save::SaveValue& value);
};

}  // namespace Korvi
