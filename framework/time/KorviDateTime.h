#pragma once
#include "engine/reactive/Event.h"
#include "framework/time/DateTime.h"

namespace Korvi {

// The game's calendar clock. A debug tool can move the whole game to another day;
// the override lasts for the rest of the run.
class KorviDateTime {
 public:
  // The override date when set, else the device's local date at midnight.
  static DateTime Today();
  // The device's local time; with an override, the override's date plus the
  // device's local time of day.
  static DateTime Now();
  // Keeps only the date part of dateTime, then raises OnTodayOverrided.
  static void OverrideToday(const DateTime& dateTime);

  static engine::Event<>& OnTodayOverrided() { return onTodayOverrided_; }

  // The override is never cleared in a run; tests start each case without one.
  static void ClearOverrideForTests() { _isTodayOverrided = false; }

 private:
  static bool _isTodayOverrided;
  static DateTime _overridedToday;
  static engine::Event<> onTodayOverrided_;
};

}  // namespace Korvi
