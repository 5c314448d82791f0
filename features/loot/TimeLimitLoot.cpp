#include "features/loot/TimeLimitLoot.h"

#include <fmt/format.h>

#include <cmath>

namespace zolt {

namespace {
// A whole number with at least two digits, halves rounded away from zero.
std::string TwoDigits(double v) { return fmt::format("{:02}", static_cast<long long>(std::llround(v))); }
}  // namespace

std::string TimeLimitLoot::TimeText(Korvi::TimeSpan span) {
  if (span.TotalMinutes() <= 60.0) return TwoDigits(span.TotalMinutes()) + "min";
  return TwoDigits(span.TotalHours()) + "hr";
}

std::string TimeLimitLoot::Description() const {
  return std::string(_kind == SkinKind::Block ? "Block" : "Theme") + " " + TimeText(_timeSpan);
}

std::string TimeLimitLoot::Amount() const { return fmt::format("{:.1f}", _timeSpan.TotalHours()); }

}  // namespace zolt
