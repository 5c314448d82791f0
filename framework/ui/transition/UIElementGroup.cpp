/*
 * Holds one progress value and drives it towards 0 or 1 in a coroutine that advances once per
 * frame. Each step goes through SetProgress, which stores the value before telling subscribers.
 * Starting a transition or destroying the group cancels the routine in progress.
 */
#include "framework/ui/transition/UIElementGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace KorviCorp::UI {

void UIElementGroup::Awake() {
  _isOn = turnedOnOnStart;
  // Elements read the progress when they subscribe; nobody is told now.
  _progress = turnedOnOnStart ? 1.0f : 0.0f;
  RebuildLayout();
}

void UIElementGroup::OnDestroy() { StopTransition(); }

void UIElementGroup::SetProgress(float progress) {
  _progress = progress;
  OnProgressChanged.Invoke(_progress);
}

engine::Subscription UIElementGroup::Subscribe(std::function<void(float)> handler) {
  if (!handler) return {};
  handler(_progress);
  return OnProgressChanged.Subscribe(std::move(handler));
}

void UIElementGroup::StopTransition() {
  if (_routine) _routine->Cancel();
  _routine.reset();
}

void UIElementGroup::StartTransition(bool on, float time) {
  StopTransition();
  // Must exist before Transition is called, since its first step reads the token from here.
  _routine = std::make_unique<engine::CancellationSource>();
  Transition(on, time).Forget();
  // Set after the first step: handlers of that step still see the earlier direction.
  _isOn = on;
}

engine::Task<> UIElementGroup::Transition(bool on, float time) {
  co_await engine::BindTo(_routine->Token());
  const float target = on ? 1.0f : 0.0f;
  const float start = _progress;
  // The time covers the full 0 to 1 way: from 0.25 to 1 with time 0.4 this is 0.3, about 18 steps.
  const float estimated = std::fabs(target - start) * time;
  float timer = 0;
  while (timer <= estimated) {
    timer += kStep;
    // With a time of 0 the loop still runs once and this ratio jumps straight to the target.
    const float ratio = estimated > 0 ? std::min(timer / estimated, 1.0f) : 1.0f;
    SetProgress(start + (target - start) * ratio);
    co_await engine::NextFrame();
  }
  SetProgress(target);
  OnTransitionDone.Invoke(on);
  RebuildLayout();
}

void UIElementGroup::RebuildLayout() {
  if (auto* rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace KorviCorp::UI
