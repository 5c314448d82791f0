#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"

namespace zolt {

// Counts down to the start of a date on the game clock and removes its object once
// the date has come. The date is tested when the timer becomes enabled; one that
// passes while it stays enabled shows zero until the next enabling.
class DestroyTimer : public engine::Component {
 public:
  DestroyTimer(engine::GameObject* objectToDestroy, engine::Text* timerText, int32_t targetYear,
               int32_t targetMonth, int32_t targetDay)
      : _objectToDestroy(objectToDestroy), _timerText(timerText), _targetYear(targetYear),
        _targetMonth(targetMonth), _targetDay(targetDay) {}

  // "{0:00} Days" from 100 hours on, else "{0:00}:{1:00}:{2:00}" (hours, minutes, seconds).
  static std::string FormatRemaining(Korvi::TimeSpan remaining);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Korvi::DateTime> Target() const;
  engine::Task<> CountDown(Korvi::DateTime target, engine::CancellationToken token);
  void Show(Korvi::DateTime target);

  engine::GameObject* _objectToDestroy;  // scene data: the timer's own object or one above it
  engine::ComponentRef<engine::Text> _timerText;
  int32_t _targetYear;
  int32_t _targetMonth;
  int32_t _targetDay;
  std::unique_ptr<engine::CancellationSource> _routine;
};

}  // namespace zolt
