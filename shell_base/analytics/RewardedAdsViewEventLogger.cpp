/*
 * Forwards each offer event of the provider on the same object to one reporter function shared by
 * all instances.
 */
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "shell_base/ads/IRewardedAdProvider.h"

namespace zolt {

namespace {
RewardedAdsViewEventLogger::Reporter& TheReporter() {
  static RewardedAdsViewEventLogger::Reporter reporter;
  return reporter;
}
}  // namespace

void RewardedAdsViewEventLogger::SetReporter(Reporter reporter) { TheReporter() = std::move(reporter); }

void RewardedAdsViewEventLogger::Awake() {
  auto* provider = GetComponent<IRewardedAdProvider>();
  if (!provider) {
    engine::Log::Error("RewardedAdsViewEventLogger cannot find a provider.");
    return;
  }
  _adShown = provider->OnAdShown().Subscribe([](const AdsPlacement* placement) {
    // Looked up at each event, so a reporter set after Awake still receives later offers. Calling
    // an empty std::function would throw, hence the test.
    if (const Reporter& report = TheReporter()) report(placement);
  });
}

}  // namespace zolt
