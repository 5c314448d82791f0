#pragma once
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "shell_base/ads/AdsPlacement.h"

namespace zolt {

// The wrapper of an ad network, handed to the ads facade once the network is
// ready. The placement may be null; implementations need not use it.
class AdsSystem : public engine::Component {
 public:
  engine::Event<const AdsPlacement*> RewardedAdReady;
  engine::Event<const AdsPlacement*> BannerShown;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsRewardedAdsReady(const AdsPlacement* placement) = 0;
  // True when the player earned the reward.
  virtual engine::Task<bool> ShowRewardedAds(const AdsPlacement* placement) = 0;
  virtual bool IsInterstitialAdsReady(const AdsPlacement* placement) = 0;
  virtual engine::Task<> ShowInterstitialAds(const AdsPlacement* placement) = 0;

 protected:
  void InvokeOnRewardedAdReady(const AdsPlacement* placement) { RewardedAdReady.Invoke(placement); }
  void InvokeOnBannerShown(const AdsPlacement* placement) { BannerShown.Invoke(placement); }
};

}  // namespace zolt
