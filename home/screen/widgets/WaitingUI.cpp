/*
 * Runs two endless coroutines, one for the dots and one for the label, both bound to a
 * cancellation source that lives from OnEnable to OnDisable. Each enabling makes a new source and
 * starts again from the first dot and the lowest alpha.
 */
#include "home/screen/widgets/WaitingUI.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"

namespace zolt {

WaitingUI::WaitingUI(std::vector<JumpingDot*> dots, engine::Text* text) : _text(text) {
  for (JumpingDot* dot : dots) _dots.emplace_back(dot);
}

void WaitingUI::OnEnable() {
  _routines = std::make_unique<engine::CancellationSource>();
  JumpDots(_routines->Token()).Forget();
  PulseText(_routines->Token()).Forget();
}

void WaitingUI::OnDisable() {
  if (_routines) _routines->Cancel();
  _routines.reset();
}

engine::Task<> WaitingUI::JumpDots(engine::CancellationToken token) {
  co_await engine::BindTo(token);
  while (true) {
    for (auto& ref : _dots) {
      if (JumpingDot* dot = ref.get()) dot->Jump();
      co_await engine::Delay(kDotGapMs);
    }
    // Added to the gap after the last dot: a row of three takes 3 * 100 + 300 = 600 ms. With no
    // dots, this pause still keeps the loop from spinning.
    co_await engine::Delay(kRowPauseMs);
  }
}

// Rises and falls by each frame's duration: about one second per pulse.
engine::Task<> WaitingUI::PulseText(engine::CancellationToken token) {
  co_await engine::BindTo(token);
  while (true) {
    float alpha = kLowAlpha;
    SetTextAlpha(alpha);
    while (alpha <= 1) {
      co_await engine::NextFrame();
      alpha += engine::Time::deltaTime();
      SetTextAlpha(alpha);
    }
    while (alpha >= kLowAlpha) {
      co_await engine::NextFrame();
      alpha -= engine::Time::deltaTime();
      SetTextAlpha(alpha);
    }
  }
}

void WaitingUI::SetTextAlpha(float alpha) {
  engine::Text* text = _text.get();
  if (!text) return;
  engine::Color c = text->color();
  // PulseText can overshoot by a frame: 0.99 plus 0.02 is 1.01, shown as 1.
  c.a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
  text->SetColor(c);
}

}  // namespace zolt
