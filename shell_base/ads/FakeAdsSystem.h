#pragma once
#include <memory>

#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "shell_base/ads/AdsSystem.h"

namespace zolt {

class AdsManager;
class NoAdsController;

// The ad system of the desktop and the tests: it talks to the simulated network,
// keeps one interstitial and one rewarded ad loading, and hands itself to the
// facade when its scene starts. A readiness question that finds no ad requests
// one; each show is followed by a request for the next ad of its kind.
class FakeAdsSystem : public AdsSystem {
 public:
  FakeAdsSystem();
  ~FakeAdsSystem() override;

  void SetParts(AdsManager* adsManager, NoAdsController* noAdsController);
  platform::SimulatedAdNetwork& network() { return *_network; }

  void ShowBanner() override;
  void HideBanner() override;
  bool IsRewardedAdsReady(const AdsPlacement* placement) override;
  engine::Task<bool> ShowRewardedAds(const AdsPlacement* placement) override;
  bool IsInterstitialAdsReady(const AdsPlacement* placement) override;
  engine::Task<> ShowInterstitialAds(const AdsPlacement* placement) override;

 protected:
  void Start() override;

 private:
  bool ReadyOrRequest(platform::AdFormat format);

  AdsManager* _adsManager = nullptr;
  engine::ComponentRef<NoAdsController> _noAdsController;
  std::unique_ptr<platform::SimulatedAdNetwork> _network;
  engine::Subscription _loaded;
};

}  // namespace zolt
