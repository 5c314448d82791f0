#pragma once
#include "framework/time/TimeSpan.h"

namespace zolt {

enum class PlantState : int;

// Every span of the plant's timetable. In debug mode one plant hour lasts 3 s, so
// a whole day of the plant can be watched in a minute or two.
class PlantClock {
 public:
  static void SetDebug(bool isDebug) { _isDebug = isDebug; }
  static bool IsDebug() { return _isDebug; }

  static Korvi::TimeSpan GetHours(double hours) {
    return _isDebug ? Korvi::TimeSpan::FromSeconds(hours * 3) : Korvi::TimeSpan::FromHours(hours);
  }
  // The time that must pass after a watering before the next one.
  static Korvi::TimeSpan GetWaterCooldown() { return GetHours(3); }
  // How long a state lasts before its timed transition.
  static Korvi::TimeSpan GetAutoTransitionTimeSpan(PlantState state);

 private:
  static inline bool _isDebug = false;
};

}  // namespace zolt
