/*
 * Shows the time left until a date, refreshed about once a second while enabled, or destroys an
 * object if the date has already passed on enabling. Enabling starts a countdown task under a
 * fresh cancellation source, and disabling cancels it.
 */
#include "home/screen/widgets/DestroyTimer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

// Negative spans become zero. Hours are total hours, so 30 hours reads 30:00:00. From 100 hours
// on, days are rounded: 100 hours gives 04 Days, 108 hours gives 05 Days.
std::string DestroyTimer::FormatRemaining(Korvi::TimeSpan remaining) {
  if (remaining < Korvi::TimeSpan()) remaining = Korvi::TimeSpan();
  if (remaining.TotalHours() >= 100) return fmt::format("{:02} Days", std::lround(remaining.TotalDays()));
  return fmt::format("{:02}:{:02}:{:02}", static_cast<int64_t>(remaining.TotalHours()), remaining.Minutes(),
                     remaining.Seconds());
}

std::optional<Korvi::DateTime> DestroyTimer::Target() const {
  // Year and month are tested first, so DaysInMonth is called only with values in range.
  if (_targetYear < 1 || _targetYear > 9999 || _targetMonth < 1 || _targetMonth > 12 || _targetDay < 1 ||
      _targetDay > Korvi::DateTime::DaysInMonth(_targetYear, _targetMonth))
    return std::nullopt;
  return Korvi::DateTime(_targetYear, _targetMonth, _targetDay);
}

void DestroyTimer::OnEnable() {
  const auto target = Target();
  if (!target) {
    engine::Log::Warning(fmt::format("DestroyTimer on {}: no such date {}-{}-{}", gameObject().name(), _targetYear,
                                     _targetMonth, _targetDay));
    return;
  }
  if (Korvi::KorviDateTime::Now().Ticks() > target->Ticks()) {
    if (auto* e = engine::Engine::Current()) e->Destroy(_objectToDestroy ? *_objectToDestroy : gameObject());
    return;
  }
  _routine = std::make_unique<engine::CancellationSource>();
  // Shown here because CountDown waits a second before its first update.
  Show(*target);
  CountDown(*target, _routine->Token()).Forget();
}

// The countdown loop has no exit of its own; this cancellation ends it.
void DestroyTimer::OnDisable() {
  if (_routine) _routine->Cancel();
  _routine.reset();
}

engine::Task<> DestroyTimer::CountDown(Korvi::DateTime target, engine::CancellationToken token) {
  co_await engine::BindTo(token);
  while (true) {
    co_await engine::Delay(1000);
    Show(target);
  }
}

void DestroyTimer::Show(Korvi::DateTime target) {
  // Measured from the clock each time, so late wakeups do not add up.
  const Korvi::TimeSpan remaining(target.Ticks() - Korvi::KorviDateTime::Now().Ticks());
  if (auto* text = _timerText.get()) text->SetText(FormatRemaining(remaining));
}

}  // namespace zolt
