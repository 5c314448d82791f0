/*
 * Reads the no-ads state from the game configuration on each query and announces it when a
 * configuration update finds it on.
 */
#include "shell/ads/game/GameConfigBasedNoAdsController.h"

#include "core/records/InGameConfig.h"

namespace zolt {

bool GameConfigBasedNoAdsController::NoAdsOn() const { return _inGameConfig && _inGameConfig->AdsRemoved(); }

void GameConfigBasedNoAdsController::Start() {
  // If it is on already, no subscription is made.
  if (!_inGameConfig || NoAdsOn()) return;
  _configUpdated = _inGameConfig->OnUpdated.Subscribe([this] {
    if (NoAdsOn()) InvokeOnNoAdsEnabled();
  });
}

}  // namespace zolt
