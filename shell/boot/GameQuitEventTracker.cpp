/*
 * Turns focus changes and the return-home event into quit and continue broadcasts. Focus reports
 * pass two gates, the tutorial and the location, while the return-home path calls SendQuit
 * directly and skips both. Start subscribes and OnDisable unsubscribes, with _subscribed keeping
 * the pair matched.
 */
#include "shell/boot/GameQuitEventTracker.h"

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GameStarter.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

void GameQuitEventTracker::Start() {
  EventBroadcaster::Subscribe<ReturnToHomeEvent>(this, &GameQuitEventTracker::OnReturnToHome);
  _subscribed = true;
}

void GameQuitEventTracker::OnDisable() {
  if (_subscribed) EventBroadcaster::Unsubscribe<ReturnToHomeEvent>(this, &GameQuitEventTracker::OnReturnToHome);
  _subscribed = false;
}

void GameQuitEventTracker::OnApplicationFocus(bool focused) {
  if (_tutorialRunning && _tutorialRunning()) return;
  using P = GamePlacementStack::Placement;
  const P where = GamePlacementStack::CurrentReactive().Value();
  // Only a running or paused game counts: losing focus at HOME broadcasts nothing, losing it at
  // PAUSE sends a quit.
  if (where != P::INGAME && where != P::PAUSE) return;
  if (focused) SendContinue();
  else SendQuit();
}

void GameQuitEventTracker::SendQuit() {
  GameQuitEvent e;
  e.gameMode = GameStarter::GameMode();
  e.step = _stepCounter ? _stepCounter->StepCount() : 0;
  // Seconds since PlayTimer::StartTime by the clock; time spent in the pause menu is not
  // subtracted here.
  e.time = static_cast<float>((Korvi::KorviDateTime::Now() - PlayTimer::StartTime).TotalSeconds());
  EventBroadcaster::Broadcast(e);
}

void GameQuitEventTracker::SendContinue() {
  GameContinueEvent e;
  e.gameMode = GameStarter::GameMode();
  e.stepCounter = _stepCounter ? _stepCounter->StepCount() : 0;
  EventBroadcaster::Broadcast(e);
}

}  // namespace zolt
