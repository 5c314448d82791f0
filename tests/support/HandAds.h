#pragma once
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "shell_base/ads/AdsSystem.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace testsupport {

// An ad system whose readiness and rewarded answers the test gives by hand;
// interstitials are never ready.
class HandAds : public zolt::AdsSystem {
 public:
  bool ready = false;
  int shows = 0;
  engine::CompletionSource<bool> answer;

  void ShowBanner() override {}
  void HideBanner() override {}
  bool IsRewardedAdsReady(const zolt::AdsPlacement*) override { return ready; }
  engine::Task<bool> ShowRewardedAds(const zolt::AdsPlacement*) override {
    ++shows;
    answer = {};
    return answer.AsTask();
  }
  bool IsInterstitialAdsReady(const zolt::AdsPlacement*) override { return false; }
  engine::Task<> ShowInterstitialAds(const zolt::AdsPlacement*) override { return engine::CompletedTask(); }
  void Ready() { InvokeOnRewardedAdReady(nullptr); }
  void Answer(bool rewarded) { answer.TrySetResult(rewarded); }
};

// The placements of the rewarded offers counted as views while it lives.
struct OfferViews {
  std::vector<std::string> names;
  OfferViews() {
    zolt::RewardedAdsViewEventLogger::SetReporter(
        [this](const zolt::AdsPlacement* p) { names.push_back(p ? p->Name : std::string()); });
  }
  ~OfferViews() { zolt::RewardedAdsViewEventLogger::SetReporter(nullptr); }
  OfferViews(const OfferViews&) = delete;
  OfferViews& operator=(const OfferViews&) = delete;
};

}  // namespace testsupport
