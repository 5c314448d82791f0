#include "shell/debug/TodayOverrider.h"

#include "engine/core/Log.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

namespace {
std::optional<int> TwoDigits(std::string_view s) {
  if (s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return std::nullopt;
  return (s[0] - '0') * 10 + (s[1] - '0');
}
}  // namespace

std::optional<Korvi::DateTime> TodayOverrider::Parse(std::string_view text) {
  if (text.size() < 6) return std::nullopt;
  const auto yy = TwoDigits(text.substr(0, 2)), mm = TwoDigits(text.substr(2, 2)), dd = TwoDigits(text.substr(4, 2));
  if (!yy || !mm || !dd) return std::nullopt;
  const int year = 2000 + *yy;
  if (*mm < 1 || *mm > 12 || *dd < 1 || *dd > Korvi::DateTime::DaysInMonth(year, *mm)) return std::nullopt;
  return Korvi::DateTime(year, *mm, *dd);
}

void TodayOverrider::Override() {
  const engine::InputField* field = inputField.get();
  const auto date = field ? Parse(field->text()) : std::nullopt;
  if (!date) {
    engine::Log::Warning("Override Failed :: Invalid Format");
    return;
  }
  Korvi::KorviDateTime::OverrideToday(*date);
}

}  // namespace zolt
