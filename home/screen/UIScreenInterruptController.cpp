#include "home/screen/UIScreenInterruptController.h"

#include <algorithm>
#include <exception>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"

namespace zolt {

void UIScreenInterruptController::Start() {
  UIScreen* screen = _uiFrame ? _uiFrame->GetScreen(_screenName) : nullptr;
  if (!screen) {
    engine::Log::Error("UIScreenInterruptController :: no screen {0} in the frame", _screenName);
    return;
  }
  _openSubscription = screen->SubscribeOnOpen([this] { Pass().Forget(); });
}

void UIScreenInterruptController::AddInterrupterBefore(UIScreenInterrupter& interrupter,
                                                       const UIScreenInterrupter* next) {
  auto it = std::find_if(_interrupters.begin(), _interrupters.end(),
                         [next](const engine::ComponentRef<UIScreenInterrupter>& r) { return next && r.get() == next; });
  _interrupters.emplace(it, &interrupter);
}

void UIScreenInterruptController::SetComponentsEnabled(bool on) {
  for (auto& ref : _componentsToDisable)
    if (engine::Component* c = ref.get()) c->SetEnabled(on);
}

bool UIScreenInterruptController::ScreenInFront() const {
  UIFrame* frame = _uiFrame.get();
  return frame && frame->gameObject().activeInHierarchy() && frame->IsCurrentScreen(_screenName);
}

engine::Task<> UIScreenInterruptController::Pass() {
  if (_interrupting) co_return;
  co_await engine::BindTo(LifetimeToken());
  _interrupting = true;
  SetComponentsEnabled(false);
  // The length is read again before every step: a step may add another.
  for (size_t i = 0; i < _interrupters.size(); ++i) {
    UIScreenInterrupter* step = _interrupters[i].get();
    if (!step) continue;
    // A failing step is logged and skipped: the rest of the queue still runs and
    // the screen's input comes back, instead of a screen stuck without input.
    try {
      if (!step->ShouldInterrupt()) continue;
      // Once the screen is left (a step started a game or opened another screen),
      // what is still due waits for the screen's next opening instead of showing
      // over whatever is in front now.
      if (!ScreenInFront()) break;
      if (step->delayMs > 0) {
        co_await engine::Delay(step->delayMs);
        // A step added in front during the wait moved this one on: find it again,
        // or skip it when it went.
        if (_interrupters[i].get() != step) {
          auto at = std::find_if(_interrupters.begin(), _interrupters.end(),
                                 [step](const engine::ComponentRef<UIScreenInterrupter>& r) { return r.get() == step; });
          if (at == _interrupters.end()) continue;
          i = static_cast<size_t>(at - _interrupters.begin());
        }
      }
      if (!ScreenInFront()) break;
      co_await step->Interrupt();
    } catch (const std::exception& e) {
      engine::Log::Error("UIScreenInterruptController :: step {0} of {1} failed: {2}", i, _screenName, e.what());
    } catch (const engine::TaskCanceled&) {
      // The controller itself going away ends the pass; a step cut short by its
      // own end is just over.
      if (LifetimeToken().IsCancellationRequested()) throw;
      engine::Log::Warning("UIScreenInterruptController :: step {0} of {1} was cancelled", i, _screenName);
    }
  }
  SetComponentsEnabled(true);
  _interrupting = false;
  OnInterruptingDone.Invoke();
}

}  // namespace zolt
