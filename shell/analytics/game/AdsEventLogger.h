#pragma once
#include <string>

#include "core/events/EconomyEvents.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "shell_base/ads/AdsPlacement.h"

namespace zolt {

class AdsManager;

// Counts what happens with ads and announces each occurrence on the bus as an
// AdEvent: shown and failed interstitials and rewarded ads, loaded banners, and
// rewarded offers put in front of the player. The counts live for the process and
// are set up on first use, whichever comes first: this component or a static call.
class AdsEventLogger : public engine::Component {
 public:
  static constexpr const char* kInterstitialAccKey = "interstitial_acc";
  static constexpr const char* kRewardedAccKey = "rewarded_acc";
  static constexpr const char* kBannerAccKey = "banner_acc";

  AdsEventLogger(AdsManager& adsManager, AdsPlacement bannerInGame, AdsPlacement bannerHome,
                 AdsPlacement bannerResult);

  // A rewarded offer shown; a missing placement does nothing.
  static void LogRewardAdsButtonViewed(const AdsPlacement* placement);
  static void BroadcastAdEvent(AdEvent::Type type, AdEvent::State state, const AdsPlacement& placement);

  // "rv_view_revive".
  static std::string KeyText(AdEvent::Type type, AdEvent::State state, const std::string& placementName);
  // The banner placement for where the player is now.
  const AdsPlacement& GetBannerPlacement() const;

  // Drops the process-wide counts, as a new process would (tests).
  static void Shutdown();

 protected:
  void Awake() override;

 private:
  void OnShowBanner();

  AdsManager* _adsManager;
  AdsPlacement _bannerInGame;
  AdsPlacement _bannerHome;
  AdsPlacement _bannerResult;
  engine::Subscription _showInterstitial;
  engine::Subscription _interstitialFail;
  engine::Subscription _showRewarded;
  engine::Subscription _rewardedFailed;
  engine::Subscription _showBanner;
};

}  // namespace zolt
