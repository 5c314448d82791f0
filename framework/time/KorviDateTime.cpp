/*
 * Answers date questions from the device clock unless a day override is set, in which case only
 * the time of day still comes from the device.
 */
#include "framework/time/KorviDateTime.h"

#include "framework/time/DeviceClock.h"

namespace Korvi {

bool KorviDateTime::_isTodayOverrided = false;
DateTime KorviDateTime::_overridedToday;
engine::Event<> KorviDateTime::onTodayOverrided_;

DateTime KorviDateTime::Today() { return _isTodayOverrided ? _overridedToday : DeviceClock::Today(); }

DateTime KorviDateTime::Now() {
  DateTime now = DeviceClock::Now();
  if (!_isTodayOverrided) return now;
  return _overridedToday.Add(now.TimeOfDay());
}

void KorviDateTime::OverrideToday(const DateTime& dateTime) {
  _overridedToday = dateTime.Date();
  _isTodayOverrided = true;
  // Raised last so that handlers calling Today() or Now() already see the new date.
  onTodayOverrided_.Invoke();
}

}  // namespace Korvi
