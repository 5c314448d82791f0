#pragma once
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "shell/ads/AdsSystem.h"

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

}  // namespace testsupport
