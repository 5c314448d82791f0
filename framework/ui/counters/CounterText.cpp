/*
 * Animates a number label and lets callers await the end of the count. Each SetCounter call makes
 * its own completion source, which is resolved by the tween's end or by Override, whichever comes
 * first. The operations that replace or stop a count kill the tween first and then release its
 * awaiter.
 */
#include "framework/ui/counters/CounterText.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/ui/counters/NumberFormat.h"

void CounterText::Awake() { TakeText(); }

void CounterText::OnDestroy() {
  _counterTween.Kill();
  // Releases a coroutine still waiting in SetCounter.
  Override();
}

void CounterText::TakeText() {
  if (!_text) _text = gameObject().GetComponent<engine::Text>();
}

void CounterText::WriteLabel() {
  if (_text) _text->SetText(Prefix + NumberFormat::Format(_viewingNumber, _format) + Postfix);
}

void CounterText::Override() {
  // The local copy keeps the source alive, because the resumed SetCounter resets _taskOverrider
  // during this call.
  if (auto overrider = _taskOverrider) overrider->TrySetResult();
}

float CounterText::DurationTo(int num) const {
  const double d = std::abs(static_cast<double>(num) - _viewingNumber);
  // 150 units take a second, capped at 1.5 s before the speed factor: 75 units take 0.5 s, 300
  // take 1.5 s. The double difference avoids int overflow.
  return static_cast<float>(std::min(d / 150.0, 1.5) / _speedFactor);
}

engine::Task<> CounterText::SetCounter(int num) {
  _counterTween.Kill();
  Override();
  // Set after Override, so handlers of the ended count still see the old target.
  _targetNumber = num;
  auto finished = std::make_shared<engine::CompletionSource<>>();
  _taskOverrider = finished;
  const float duration = DurationTo(num);
  OnStartCounting.Invoke();
  if (duration <= 0) {
    _viewingNumber = num;
    WriteLabel();
    finished->TrySetResult();
  } else {
    _counterTween = engine::Tween::To<int>(
                        engine::TweenTarget(this, "counter"), [this] { return _viewingNumber; },
                        [this](int v) {
                          _viewingNumber = v;
                          WriteLabel();
                        },
                        num, duration)
                        .SetLink(*this)
                        .OnComplete([finished] { finished->TrySetResult(); });
  }
  co_await *finished;
  // Clears just its own source; a newer count's must stay, or IsCounting would turn false early.
  if (_taskOverrider == finished) _taskOverrider.reset();
  OnCountingDone.Invoke();
}

void CounterText::SetCounterImmediately(int num) {
  _counterTween.Kill();
  Override();
  // Makes the label available even when this runs before Awake.
  TakeText();
  _viewingNumber = num;
  _targetNumber = num;
  WriteLabel();
}

void CounterText::ForceStopCounter() {
  // _targetNumber is kept, so a later AddCounter adds to the abandoned target.
  _counterTween.Kill();
  Override();
}
