/*
 * Shows and hides one banner placement as game start and close events arrive, doing nothing while
 * no ads manager is set.
 */
#include "shell/ads/game/AdsTrigger.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "shell_base/ads/AdsManager.h"

namespace zolt {

void AdsTrigger::Awake() {
  EventBroadcaster::Subscribe(this, &AdsTrigger::OnGameStart);
  EventBroadcaster::Subscribe(this, &AdsTrigger::OnGameClose);
}

// Mirrors Awake, so that no event reaches a destroyed component.
void AdsTrigger::OnDestroy() {
  EventBroadcaster::Unsubscribe(this, &AdsTrigger::OnGameStart);
  EventBroadcaster::Unsubscribe(this, &AdsTrigger::OnGameClose);
}

void AdsTrigger::OnGameStart(const GameStartEvent& e) {
  // A PlayCounter of 0 shows nothing; 1 and above does.
  if (_adsManager && e.PlayCounter > 0) _adsManager->ShowBanner(kBannerPlacement);
}

void AdsTrigger::OnGameClose(const GameCloseEvent&) {
  if (_adsManager) _adsManager->HideBanner(kBannerPlacement);
}

}  // namespace zolt
