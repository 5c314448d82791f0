/*
 * Finds the ad provider on its own object when it wakes and forwards each placement the provider
 * shows to AdsEventLogger.
 */
#include "shell/analytics/game/RewardedAdsViewEventLogger.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "shell/ads/IRewardedAdProvider.h"
#include "shell/analytics/game/AdsEventLogger.h"

namespace zolt {

void RewardedAdsViewEventLogger::Awake() {
  auto* provider = GetComponent<IRewardedAdProvider>();
  if (!provider) {
    engine::Log::Error("RewardedAdsViewEventLogger cannot find a provider.");
    return;
  }
  // Held in a member because the subscription ends with its handle; a local one would stop
  // listening when Awake returns.
  _adShown = provider->OnAdShown().Subscribe(
      [](const AdsPlacement* placement) { AdsEventLogger::LogRewardAdsButtonViewed(placement); });
}

}  // namespace zolt
