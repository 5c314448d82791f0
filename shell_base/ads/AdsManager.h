#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/time/DateTime.h"
#include "shell_base/ads/AdBreakCanvas.h"
#include "shell_base/ads/AdInfoPopup.h"
#include "shell_base/ads/AdsPlacement.h"
#include "shell_base/ads/AdsResult.h"
#include "shell_base/ads/AdsSystem.h"
#include "shell_base/ads/NoAdsController.h"

namespace zolt {

// The ads facade the whole app uses: paces interstitials, shows rewarded ads and
// reports their result, puts the banner up and down, and holds the no-ads state.
// The ad network sits behind the AdsSystem handed to Initialize. Times are read
// from the device clock in UTC. Main thread only; one instance for the run.
class AdsManager {
 public:
  // Seconds from the last interstitial or paid-out rewarded ad to the next interstitial.
  static inline int InterstitialCoolTime = 60;
  // Interstitials and banners are off for the rest of the run; only ever turns on.
  static inline bool AdsBlocked = false;
  static constexpr int kBreakScreenMs = 1250;

  engine::Event<const AdsPlacement*> OnShowInterstitial;
  engine::Event<const AdsPlacement*> OnInterstitialFail;
  engine::Event<const AdsPlacement*> OnShowRewarded;
  engine::Event<const AdsPlacement*> OnRewardedFailed;
  engine::Event<const AdsPlacement*> OnRewardedAdReady;
  engine::Event<const AdsPlacement*> OnShowBanner;

  AdsManager();

  // The break screen and info popup are made from these on Initialize.
  void SetTemplates(engine::Prefab adBreakCanvas, engine::Prefab adInfoPopup);

  // Called once by the ad system when it is ready.
  void Initialize(AdsSystem& adsSystem, NoAdsController& noAdsController);

  engine::Task<AdsResult> ShowInterstitial(const AdsPlacement* placement);
  engine::Task<AdsResult> ShowRewarded(const AdsPlacement* placement);
  // False without an ad system; asking may make the system request an ad.
  bool IsRewardedAdsReady(const AdsPlacement* placement);

  // The placement id is not used.
  void ShowBanner(const std::string& placementId);
  void HideBanner(const std::string& placementId);
  void EnableNoAds();

  AdBreakCanvas* adBreakCanvas() const { return _adBreakCanvas.get(); }
  AdInfoPopup* adInfoPopup() const { return _adInfoPopup.get(); }

 private:
  engine::ComponentRef<AdsSystem> _adsSystem;
  Korvi::DateTime _lastInterstitialTime;
  engine::Prefab _adBreakCanvasTemplate;
  engine::Prefab _adInfoPopupTemplate;
  engine::ComponentRef<AdBreakCanvas> _adBreakCanvas;
  engine::ComponentRef<AdInfoPopup> _adInfoPopup;
  engine::Subscription _rewardedReadyRelay;
  engine::Subscription _bannerShownRelay;
  engine::Subscription _noAdsEnabled;
};

}  // namespace zolt
