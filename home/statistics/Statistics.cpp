#include "home/statistics/Statistics.h"

#include "core/environment/GamePlacementStack.h"
#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/KorviStd.h"

namespace zolt {

void Statistics::Start() {
  if (!engine::Settings::HasKey(kLastOpenDateKey))
    engine::Settings::SetString(kLastOpenDateKey, Korvi::KorviStd::UtcNowAsString());
  const Korvi::DateTime now = Korvi::KorviStd::UtcNow();
  const std::string stored = engine::Settings::GetString(kLastOpenDateKey);
  try {
    if (Korvi::KorviStd::ParseDateTime(stored).Date() == now.Date()) return;
  } catch (const Korvi::FormatException&) {
    // An unreadable day counts as an old one: the popup shows and the key is rewritten.
    engine::Log::Warning("Statistics :: setting \"{0}\" holds \"{1}\", not a date", kLastOpenDateKey, stored);
  }
  engine::Settings::SetString(kLastOpenDateKey, Korvi::KorviStd::DateTimeToString(now));
  _timer = engine::Observable<int64_t>::Timer(kDelaySeconds).Subscribe([this](int64_t) {
    // Elsewhere the day still counts as done.
    if (GamePlacementStack::Current() == GamePlacementStack::Placement::HOME && _show) _show();
  });
}

}  // namespace zolt
