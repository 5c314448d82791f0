/*
 * Remembers the day of a won daily level and later has the month controller stamp it. The
 * game-over event only stores the date and raises a flag, which ShouldInterrupt reports. Interrupt
 * then plays the stamp with the input component disabled and lowers the flag at its end, so one
 * win is stamped once.
 */
#include "home/dailychallenge/HandleChallengeClear.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/async/Awaiters.h"
#include "home/dailychallenge/DailyChallengeData.h"
#include "home/dailychallenge/MonthlyUIController.h"

namespace zolt {

HandleChallengeClear::HandleChallengeClear(engine::Component* graphicRaycaster,
                                           MonthlyUIController* monthlyUIController)
    : _graphicRaycaster(graphicRaycaster), _monthlyUIController(monthlyUIController) {}

HandleChallengeClear::~HandleChallengeClear() {
  if (_subscribed) EventBroadcaster::Unsubscribe<GameOverEvent>(this, &HandleChallengeClear::OnGameOver);
}

void HandleChallengeClear::Start() {
  if (_subscribed) return;
  EventBroadcaster::Subscribe<GameOverEvent>(this, &HandleChallengeClear::OnGameOver);
  _subscribed = true;
}

void HandleChallengeClear::OnGameOver(const GameOverEvent& e) {
  if (e.Payload.gameMode != GameMode::Number || !e.Payload.Clear()) return;
  // An index that names no day has nothing to stamp.
  const auto date = DecodeDailyIndex(e.Payload.templateIdx);
  if (!date) return;
  // A second win before the interrupt runs overwrites the first, so the latest day is the one
  // stamped.
  _dailyChallengeClearData = {true, *date};
}

engine::Task<> HandleChallengeClear::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  if (engine::Component* r = _graphicRaycaster.get()) r->SetEnabled(false);
  if (MonthlyUIController* m = _monthlyUIController.get()) m->HandleChallengeClear(_dailyChallengeClearData.date);
  co_await engine::Delay(500);
  // Fetched again rather than kept across the delay, since the component may be gone by now.
  if (engine::Component* r = _graphicRaycaster.get()) r->SetEnabled(true);
  _dailyChallengeClearData.cleared = false;
}

}  // namespace zolt
