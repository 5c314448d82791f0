/*
 * Turns integers into label text, with a group separator shared by the whole program.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/counters/NumberFormat.h"

namespace {
std::string& Separator() {
  static std::string separator = ",";
  return separator;
}
}  // namespace

// Applies to later Format calls; text already written keeps the old separator.
void NumberFormat::SetGroupSeparator(std::string separator) { Separator() = std::move(separator); }
const std::string& NumberFormat::GroupSeparator() { return Separator(); }

std::string NumberFormat::Format(long long value, std::string_view format) {
  const bool negative = value < 0;
  // Through unsigned so that the lowest value has a magnitude too.
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  if (format == "N0" || format == "N") {
    std::string grouped;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
      // Separates where the digits left are a multiple of three: 1234567 breaks at i = 1 and 4,
      // giving 1,234,567.
      if (i > 0 && (n - i) % 3 == 0) grouped += Separator();
      grouped += digits[i];
    }
    digits = std::move(grouped);
  }
  // The sign is added after grouping, so it is not counted as a digit.
  return negative ? "-" + digits : digits;
}
