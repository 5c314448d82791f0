/*
 * Shows the restart interstitial and waits for it, or finishes at once when the manager or
 * placement is null.
 */
#include "core/gameflow/GameOverHandler.h"

#include "shell_base/ads/AdsManager.h"

namespace zolt {

engine::Task<> GameOverHandler::ShowRestartInterstitial() {
  if (!_adsManager || !_restartAdsPlacement) co_return;
  (void)co_await _adsManager->ShowInterstitial(_restartAdsPlacement);
}

}  // namespace zolt
