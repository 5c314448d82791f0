/*
 * Converts a stored variant value by visiting it and choosing a branch for the type it holds. Null
 * gives the zero value, numbers are range-checked or tested against zero, and text is trimmed and
 * must match in full. A type with no branch of its own ends in Fail, which throws.
 */
#include "framework/economy/SaveConvert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "framework/save/SaveExceptions.h"

namespace Korvi {

namespace {

[[noreturn]] void Fail(const char* what) { throw Save::InvalidCastException(what); }

std::int32_t CheckedInt32(long double v) {
  // Written as a negated range test so that NaN, which fails every comparison, is refused too;
  // casting an out-of-range value would be undefined.
  if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
    Fail("Value was either too large or too small for an Int32.");
  return static_cast<std::int32_t>(v);
}

// For text of spaces only, the first search stops at the end and the second at the beginning, so
// the begin < end test yields an empty string instead of a reversed range.
std::string Trimmed(const std::string& s) {
  auto begin = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
  auto end = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  return begin < end ? std::string(begin, end) : std::string();
}

}  // namespace

std::int32_t SaveConvert::ToInt32(const Save::SaveValue& value) {
  return std::visit(
      [](const auto& v) -> std::int32_t {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return 0;
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? 1 : 0;
        } else if constexpr (std::is_integral_v<V>) {
          return CheckedInt32(static_cast<long double>(v));
        } else if constexpr (std::is_floating_point_v<V>) {
          if (std::isnan(v)) Fail("Value was either too large or too small for an Int32.");
          // Under the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5
          // becomes 4. The range is checked after rounding, so 2147483647.4 still fits while
          // 2147483647.5 becomes 2147483648 and throws.
          return CheckedInt32(std::nearbyint(static_cast<long double>(v)));
        } else if constexpr (std::is_same_v<V, std::string>) {
          std::string t = Trimmed(v);
          std::int32_t out = 0;
          const char* first = t.data();
          // std::from_chars accepts a minus sign but not a plus, so the plus of "+12" is stepped
          // over.
          if (!t.empty() && t[0] == '+') ++first;
          auto [end, ec] = std::from_chars(first, t.data() + t.size(), out);
          if (ec == std::errc::result_out_of_range) Fail("Value was either too large or too small for an Int32.");
          // Parsing must use up the whole text: "12a" and "1.5" stop early and fail, though their
          // leading digits are valid.
          if (ec != std::errc() || end != t.data() + t.size() || t.empty())
            Fail("Input string was not in a correct format.");
          return out;
        } else {
          Fail("Unable to cast the stored value to Int32.");
        }
      },
      value.storage());
}

bool SaveConvert::ToBoolean(const Save::SaveValue& value) {
  return std::visit(
      [](const auto& v) -> bool {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return false;
        } else if constexpr (std::is_same_v<V, bool>) {
          return v;
        } else if constexpr (std::is_arithmetic_v<V>) {
          return v != 0;
        } else if constexpr (std::is_same_v<V, std::string>) {
          std::string t = Trimmed(v);
          std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
          // Just these two words count, so " True " is true, while the text "1" throws even though
          // the number 1 converts to true.
          if (t == "true") return true;
          if (t == "false") return false;
          Fail("String was not recognized as a valid Boolean.");
        } else {
          Fail("Unable to cast the stored value to Boolean.");
        }
      },
      value.storage());
}

}  // namespace Korvi
