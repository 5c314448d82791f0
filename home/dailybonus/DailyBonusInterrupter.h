#pragma once
#include "engine/reactive/Subscription.h"
#include "framework/time/DateTime.h"
#include "home/dailybonus/DailyBonus.h"
#include "home/screen/UIScreenInterrupter.h"

class UIFrame;

namespace zolt {

class DayPassedEvent;
class InGameConfig;

// The home step that offers the login bonus once per game-clock day, from the
// footer panel's unlock on, and keeps the cycle.
class DailyBonusInterrupter : public UIScreenInterrupter {
 public:
  static constexpr const char* kPopupId = "daily_bonus";

  DailyBonusInterrupter(UIFrame& frame, InGameConfig& inGameConfig);

  bool ShouldInterrupt() override { return _shouldInterrupt; }
  // Shows the popup with the day offered and advances the cycle when it closes.
  engine::Task<> Interrupt() override;

  const DailyBonus& Bonus() const { return _dailyBonus; }

 protected:
  void OnDestroy() override;

 private:
  void InvokeFirst();
  void OnDayPassed(const DayPassedEvent&);

  UIFrame& _uiFrame;
  InGameConfig& _inGameConfig;
  DailyBonus _dailyBonus;
  bool _shouldInterrupt = false;
  engine::Subscription _configUpdated;
};

}  // namespace zolt
