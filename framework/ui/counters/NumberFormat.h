#pragma once
#include <string>
#include <string_view>

// Integer formatting of the counters. "N0" groups thousands with the culture's
// separator; any other format writes the plain digits.
class NumberFormat {
 public:
  static std::string Format(long long value, std::string_view format);
  // The current culture's group separator ("," unless set).
  static void SetGroupSeparator(std::string separator);
  static const std::string& GroupSeparator();
};
