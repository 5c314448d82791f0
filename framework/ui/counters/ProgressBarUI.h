#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}

// A filled bar animated through a queue of fill requests; a request past the end
// of the bar fills it, rolls over and fills again (unless overflow is allowed). A
// bar whose maximum is not above 0 has nothing to fill and shows empty.
class ProgressBarUI : public engine::Component {
 public:
  // Scene data.
  engine::Image* _filledBar = nullptr;
  bool _allowOverflow = false;
  float _barTime = 0.5f;

  void SetMaxValue(int max) { _max.SetValue(max); }
  // Shows val at once and drops every queued request (no callbacks, no done event).
  void SetCurrentValue(int val);
  void UpdateValue(int targetVal, std::function<void()> onDone = {});
  float GetFillAmount(int val) const;

  const engine::ReactiveProperty<int>& Max() const { return _max; }
  const engine::ReactiveProperty<int>& CurrentViewingValue() const { return _currentViewingValue; }
  const engine::ReactiveProperty<float>& CurrentViewingFillAmount() const { return _currentViewingFillAmount; }
  size_t QueuedRequests() const { return _tweenQueue.size(); }

  engine::Event<> OnMaxReached;
  engine::Event<> OnFillingSequenceDone;

  void Start() override;
  void OnDestroy() override;

 private:
  struct Request {
    uint64_t id;
    int target;
    std::function<void()> onDone;
  };
  void StartFront();
  void SetFill(float fill);
  void FinishRequest(uint64_t id);

  engine::ReactiveProperty<int> _max{100};
  engine::ReactiveProperty<int> _currentViewingValue{0};
  engine::ReactiveProperty<float> _currentViewingFillAmount{0.0f};
  std::deque<Request> _tweenQueue;
  engine::SequenceHandle _currentTween;
  engine::Subscription _fillBinding;
  uint64_t _nextId = 1;
};
