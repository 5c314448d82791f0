/*
 * Passes ad requests to a simulated network and turns its load events into the events of the base
 * class. Start subscribes, requests the first two ads and then hands this object to the facade.
 * Both show methods take the same path: show the ad, hold any error, request the next ad, then
 * rethrow or return.
 */
#include "shell_base/ads/FakeAdsSystem.h"

#include <exception>

#include "engine/core/Log.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/NoAdsController.h"

namespace zolt {

using platform::AdFormat;

FakeAdsSystem::FakeAdsSystem() : _network(std::make_unique<platform::SimulatedAdNetwork>()) {}

FakeAdsSystem::~FakeAdsSystem() = default;

void FakeAdsSystem::SetParts(AdsManager* adsManager, NoAdsController* noAdsController) {
  _adsManager = adsManager;
  _noAdsController.Reset(noAdsController);
}

void FakeAdsSystem::Start() {
  // Subscribed before the first Load, so a load that is reported at once is not missed. The
  // network names just the format, hence the null placement.
  _loaded = _network->OnLoaded().Subscribe([this](AdFormat format) {
    if (format == AdFormat::Rewarded) InvokeOnRewardedAdReady(nullptr);
    if (format == AdFormat::Banner) InvokeOnBannerShown(nullptr);
  });
  _network->Load(AdFormat::Interstitial);
  _network->Load(AdFormat::Rewarded);
  NoAdsController* noAds = _noAdsController.get();
  if (!_adsManager || !noAds) {
    engine::Log::Error("FakeAdsSystem :: no ads manager or no-ads controller set; ads stay off");
    return;
  }
  _adsManager->Initialize(*this, *noAds);
}

void FakeAdsSystem::ShowBanner() { _network->ShowBanner(); }

void FakeAdsSystem::HideBanner() { _network->HideBanner(); }

bool FakeAdsSystem::ReadyOrRequest(AdFormat format) {
  if (_network->IsLoaded(format)) return true;
  // This call still answers false, even if the load finishes at once; the next question sees the
  // loaded ad.
  _network->Load(format);
  return false;
}

bool FakeAdsSystem::IsRewardedAdsReady(const AdsPlacement*) { return ReadyOrRequest(AdFormat::Rewarded); }

bool FakeAdsSystem::IsInterstitialAdsReady(const AdsPlacement*) { return ReadyOrRequest(AdFormat::Interstitial); }

engine::Task<bool> FakeAdsSystem::ShowRewardedAds(const AdsPlacement*) {
  co_await engine::BindTo(LifetimeToken());
  std::exception_ptr error;
  platform::AdShowOutcome outcome = platform::AdShowOutcome::ClosedEarly;
  try {
    outcome = co_await _network->Show(AdFormat::Rewarded);
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  // The error is held until after this request, so a show that fails with a std::exception still
  // gets a successor. An exception of another type skips it.
  _network->Load(AdFormat::Rewarded);
  if (error) std::rethrow_exception(error);
  co_return outcome == platform::AdShowOutcome::Completed;
}

engine::Task<> FakeAdsSystem::ShowInterstitialAds(const AdsPlacement*) {
  co_await engine::BindTo(LifetimeToken());
  std::exception_ptr error;
  try {
    co_await _network->Show(AdFormat::Interstitial);
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  _network->Load(AdFormat::Interstitial);
  if (error) std::rethrow_exception(error);
}

}  // namespace zolt
