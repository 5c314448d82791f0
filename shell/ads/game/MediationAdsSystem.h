#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/SecondaryAdSdk.h"
#include "shell_base/ads/AdsSystem.h"

namespace zolt {

class AdsManager;
class NoAdsController;

// The ad system over the mediation network: hands itself to the ads facade once
// the network reports it is ready, keeps one ad of each kind loaded and turns the
// network's notifications into the answers the facade awaits. Every show ends
// within a bound, whatever the network reports or fails to report.
class MediationAdsSystem : public AdsSystem {
 public:
  // The unit ids are account values: a store value and a test value per kind.
  struct Units {
    std::string banner, interstitial, rewarded;
  };
  struct Config {
    Units store;
    Units test;
    std::string appStoreId;
    bool locationAware = false;
    std::string sdkConfiguration;
    // The second ad network: its SDK key and the test device registered with it.
    std::string secondSdkKey;
    std::string testDeviceAdvertisingId;
  };

  static constexpr int kReadinessLoopMs = 30000;
  static constexpr int kInterstitialFocusCheckMs = 2000;
  // An interstitial that neither opens nor lets the app back in front is given up then.
  static constexpr int kInterstitialMaxMs = 10000;
  // A rewarded ad that has not opened by then is answered unpaid.
  static constexpr int kRewardedOpenTimeoutMs = 10000;
  // Once open: unpaid when the app is back in front this long without a close, or
  // after the whole cap.
  static constexpr int kRewardedFocusGraceMs = 3000;
  static constexpr int kRewardedMaxMs = 180000;
  static constexpr int kDebugReadyDelayMs = 5000;
  static constexpr float kBannerHeight = 50;

  MediationAdsSystem();
  ~MediationAdsSystem() override;

  void SetParts(AdsManager* adsManager, NoAdsController* noAdsController);
  void SetConfig(Config config) { _config = std::move(config); }
  platform::MediationSdk& sdk() { return *_sdk; }
  platform::SecondaryAdSdk& secondSdk() { return *_secondSdk; }
  const Units& units() const { return _units; }

  void ShowBanner() override;
  void HideBanner() override;
  bool IsRewardedAdsReady(const AdsPlacement* placement) override;
  engine::Task<bool> ShowRewardedAds(const AdsPlacement* placement) override;
  bool IsInterstitialAdsReady(const AdsPlacement* placement) override;
  engine::Task<> ShowInterstitialAds(const AdsPlacement* placement) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Initialize(const std::string& unusedAdUnit);
  engine::Task<> ReadinessLoop();
  engine::Task<> DebugReady();
  static int64_t NowMs();
  // The player is back in the app: it has the focus and no ad covers it.
  bool AppInFront() const;

  std::unique_ptr<platform::MediationSdk> _sdk;
  std::unique_ptr<platform::SecondaryAdSdk> _secondSdk;
  AdsManager* _adsManager = nullptr;
  engine::ComponentRef<NoAdsController> _noAdsController;
  Config _config;
  Units _units;
  bool _initialized = false;
  bool _bannerRequested = false;

  engine::Event<> _onInterstitialShown;
  engine::Event<> _onRewardedVideoFailed;
  engine::Event<> _onRewardedVideoRewarded;
  // The show waiting for its ad, if any.
  bool _rewardedPending = false;
  uint64_t _rewardedShow = 0;  // the newest show's number
  bool _rewardedRewarded = false;
  bool _rewardedOpened = false;
  engine::CompletionSource<bool> _rewardedAnswer;
  std::vector<engine::Subscription> _sdkSubscriptions;
};

}  // namespace zolt
