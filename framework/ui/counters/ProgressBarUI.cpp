/*
 * Plays fill requests one after another and publishes the shown value and fill as reactive
 * properties. UpdateValue queues a request, StartFront builds its tween sequence, and
 * FinishRequest removes it and starts the next. The front of the queue is the request being played
 * and stays there until its callback has returned. SetCurrentValue breaks off the whole chain.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/counters/ProgressBarUI.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void ProgressBarUI::Start() {
  _fillBinding = _currentViewingFillAmount.Subscribe([this](float fill) {
    if (_filledBar) _filledBar->SetFillAmount(fill);
  });
}

void ProgressBarUI::OnDestroy() {
  _currentTween.Kill();
  _tweenQueue.clear();
}

float ProgressBarUI::GetFillAmount(int val) const {
  const int m = _max.Value();
  if (m <= 0) return 0;
  // With overflow allowed the result can exceed 1; otherwise the remainder is used, so 250 of 100
  // gives 0.5 and exactly 100 gives 0.
  if (_allowOverflow) return static_cast<float>(val) / static_cast<float>(m);
  return static_cast<float>(val % m) / static_cast<float>(m);
}

void ProgressBarUI::SetCurrentValue(int val) {
  _currentViewingValue.SetValue(val);
  _currentViewingFillAmount.SetValue(GetFillAmount(val));
  if (!_tweenQueue.empty()) {
    _currentTween.Kill();
    _tweenQueue.clear();
  }
}

void ProgressBarUI::UpdateValue(int targetVal, std::function<void()> onDone) {
  _tweenQueue.push_back({_nextId++, targetVal, std::move(onDone)});
  // Starts only when the queue was empty; otherwise FinishRequest gets to it in turn.
  if (_tweenQueue.size() == 1) StartFront();
}

void ProgressBarUI::SetFill(float fill) {
  _currentViewingFillAmount.SetValue(fill);
  // Follows the fill, truncated to an integer; FinishRequest later puts the exact target in its
  // place.
  _currentViewingValue.SetValue(static_cast<int>(fill * static_cast<float>(_max.Value())));
}

void ProgressBarUI::StartFront() {
  const Request& request = _tweenQueue.front();
  const uint64_t id = request.id;
  const int v = _currentViewingValue.Value();
  const int m = _max.Value();
  const int t = request.target;
  const float startFill = _currentViewingFillAmount.Value();

  int wholeBars = 0;
  // Counts the bar ends crossed: from 80 to 250 with a maximum of 100 is 2 - 0 = 2. A lower target
  // crosses none.
  if (!_allowOverflow && m > 0) wholeBars = std::max(0, t / m - v / m);

  auto sequence = engine::Tween::Sequence();
  auto fillTween = [this](float from, float to) {
    // _barTime is the length of one fill step, so a request crossing two bar ends takes three
    // times as long.
    return engine::Tween::FromTo(engine::TweenTarget{}, from, to, _barTime, [this](float f) { SetFill(f); });
  };
  for (int j = 0; j < wholeBars; ++j) {
    if (j > 0) sequence.AppendCallback([this] { SetFill(0); });
    sequence.Append(fillTween(j == 0 ? startFill : 0.0f, 1.0f));
    sequence.AppendCallback([this] { OnMaxReached.Invoke(); });
  }
  const float endFill = GetFillAmount(t - wholeBars * (m > 0 ? m : 0));
  sequence.Append(fillTween(wholeBars > 0 ? 1.0f : startFill, endFill));
  sequence.AppendCallback([this, id] { FinishRequest(id); });
  sequence.SetLink(*this);
  _currentTween = sequence;
}

void ProgressBarUI::FinishRequest(uint64_t id) {
  if (_tweenQueue.empty() || _tweenQueue.front().id != id) return;
  // Moved out first, since the callback may clear the queue that owns it.
  auto onDone = std::move(_tweenQueue.front().onDone);
  const int target = _tweenQueue.front().target;
  if (onDone) onDone();
  // The callback may have reset the bar; then this request is gone already.
  if (_tweenQueue.empty() || _tweenQueue.front().id != id) return;
  // Stores the full target, such as 250, where the animation left a value within one bar; the next
  // request counts its bar ends from here.
  _currentViewingValue.SetValue(target);
  _tweenQueue.pop_front();
  if (!_tweenQueue.empty())
    StartFront();
  else
    OnFillingSequenceDone.Invoke();
}
