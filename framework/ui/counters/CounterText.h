#pragma once
#include <memory>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

// An integer label that counts to a new number instead of jumping. At most one
// count runs; a new operation ends the running one, which then reports done.
class CounterText : public engine::Component {
 public:
  // Counts from the shown number; completes when the count ends or is overridden.
  engine::Task<> SetCounter(int num);
  // Relative to the target of the last count, not to the shown number.
  engine::Task<> AddCounter(int num) { return SetCounter(_targetNumber + num); }
  void SetCounterImmediately(int num);
  // Stops where the count is; the label keeps the number reached.
  void ForceStopCounter();

  // Seconds a count from the shown number to num takes.
  float DurationTo(int num) const;
  int ViewingNumber() const { return _viewingNumber; }
  int TargetNumber() const { return _targetNumber; }
  bool IsCounting() const { return _taskOverrider != nullptr; }

  std::string Prefix;
  std::string Postfix;
  engine::Event<> OnStartCounting;
  engine::Event<> OnCountingDone;

  // Scene data.
  std::string _format = "N0";
  float _speedFactor = 1;

  void Awake() override;
  void OnDestroy() override;

 private:
  void TakeText();
  void WriteLabel();
  // Ends the waiting of the running count (its awaiter continues inside this call).
  void Override();

  engine::Text* _text = nullptr;
  int _viewingNumber = 0;
  int _targetNumber = 0;
  engine::TweenHandle _counterTween;
  std::shared_ptr<engine::CompletionSource<>> _taskOverrider;
};
