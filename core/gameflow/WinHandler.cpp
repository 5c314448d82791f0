/*
 * Plays out a win in two guarded phases: _waiting covers the pause before the result goes out,
 * _handling the time from then until the player goes home. While either is set, a further win is
 * dropped.
 */
#include "core/gameflow/WinHandler.h"

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/modes/NotImplementedException.h"
#include "engine/async/Awaiters.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace zolt {

void WinHandler::Awake() { _environment = GameEnvironment::Get(*this); }

engine::Task<> WinHandler::HandleAsync() {
  co_await engine::BindTo(LifetimeToken());
  // A second win while the first is on its way or on screen changes nothing.
  if (_handling || _waiting) co_return;
  _waiting = true;
  co_await engine::Delay(kDelayMs);
  _waiting = false;
  InvokeOnGameComplete(GameCompletePayload{});
  if (_environment) _environment->ClearSave();
  _handling = true;
  if (winUIElementGroup) winUIElementGroup->TurnOn(kPanelOnSeconds);
}

void WinHandler::HandleRestartOver() { throw NotImplementedException("WinHandler :: HandleRestartOver"); }

// Lowering _handling before anything else means that a second press while the panel fades out
// returns early and cannot complete the game twice.
void WinHandler::ReturnToHome() {
  if (!_handling) return;
  _handling = false;
  if (winUIElementGroup) winUIElementGroup->TurnOff(kPanelOffSeconds);
  if (_inGameQuitController) _inGameQuitController->CompleteGame();
}

}  // namespace zolt
