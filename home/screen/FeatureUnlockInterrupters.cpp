#include "home/screen/FeatureUnlockInterrupters.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "core/records/PlayCounter.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CompletionSource.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"

namespace zolt {

FeatureUnlockInterrupter::FeatureUnlockInterrupter(InGameConfig& config, Flag flag, Unlock unlock)
    : _inGameConfig(config), flag_(std::move(flag)), unlock_(std::move(unlock)) {
  if (flag_(_inGameConfig)) return;
  _updated = _inGameConfig.OnUpdated.Subscribe([this] {
    if (!flag_(_inGameConfig)) return;
    _shouldInterrupt = true;
    _updated.Dispose();
  });
}

engine::Task<> FeatureUnlockInterrupter::Interrupt() {
  co_await engine::BindTo(LifetimeToken());  // ends with the interrupter
  for (engine::Selectable* s : raycastersToDisable) s->SetEnabled(false);
  if (unlock_) co_await unlock_();
  for (engine::Selectable* s : raycastersToDisable) s->SetEnabled(true);
  _shouldInterrupt = false;
}

DailyChallengeUnlocked::DailyChallengeUnlocked(InGameConfig& config, Unlock buttonUnlock)
    : FeatureUnlockInterrupter(
          config, [](const InGameConfig& c) { return c.DailyChallengeUnlocked(); }, std::move(buttonUnlock)) {}

FooterPanelUnlocked::FooterPanelUnlocked(InGameConfig& config, Unlock footerUnlock)
    : FeatureUnlockInterrupter(
          config, [](const InGameConfig& c) { return c.FooterPanelUnlocked(); }, std::move(footerUnlock)) {}

void FirstPlayDone::Start() {
  // Only a fresh install that has finished no game yet.
  if (PlayCounter::GameOverCount() != 0 || PlayCounter::PlayCount().Value() != 0) return;
  EventBroadcaster::Subscribe(this, &FirstPlayDone::OnGameOver);
  _subscribed = true;
}

void FirstPlayDone::OnDestroy() {
  if (_subscribed) EventBroadcaster::Unsubscribe(this, &FirstPlayDone::OnGameOver);
  _subscribed = false;
}

void FirstPlayDone::OnGameOver(const GameOverEvent& e) {
  if (e.Payload.gameOverCount == 1) _shouldInterrupt = true;
}

engine::Task<> FirstPlayDone::Interrupt() {
  co_await engine::BindTo(LifetimeToken());  // ends with the interrupter
  // Listening first: a press during the wait below already counts.
  engine::CompletionSource<> pressed;
  int listener = 0;
  if (parts_.startButton) listener = parts_.startButton->onClick.AddListener([pressed]() mutable { pressed.TrySetResult(); });
  if (parts_.homeScreenRaycaster) parts_.homeScreenRaycaster->SetEnabled(false);
  // The queue switches the start button off for its pass; the guidance waits for
  // a press of it, so it takes presses meanwhile.
  const bool startWasEnabled = parts_.startButton && parts_.startButton->enabled();
  if (parts_.startButton) parts_.startButton->SetEnabled(true);
  co_await engine::Delay(500);
  if (parts_.imageTransform) {
    if (parts_.fingerPointer) parts_.fingerPointer->StartPointing(parts_.imageTransform->transform());
    if (parts_.darkScreen) parts_.darkScreen->PinLight(*parts_.imageTransform);
  }
  if (parts_.startButton) {
    // The wait holds the source itself: a guide that goes first must end it.
    const int gone = AddDestroyCallback([pressed]() mutable { pressed.TrySetCanceled(); });
    co_await pressed;
    RemoveDestroyCallback(gone);
  }
  if (parts_.startButton) {
    parts_.startButton->onClick.RemoveListener(listener);
    parts_.startButton->SetEnabled(startWasEnabled);
  }
  if (parts_.fingerPointer) parts_.fingerPointer->StopPointing();
  if (parts_.darkScreen) parts_.darkScreen->TurnOff();
  if (parts_.homeScreenRaycaster) parts_.homeScreenRaycaster->SetEnabled(true);
  _shouldInterrupt = false;
}

}  // namespace zolt
