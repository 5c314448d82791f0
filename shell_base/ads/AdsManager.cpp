/*
 * Decides whether an ad may be shown, runs it through the ads system and reports the outcome as an
 * AdsResult and through events. Initialize has to come first, since no ad or banner can be shown
 * until the system reference is set. An interstitial must pass the blocked flag, the cool time and
 * the readiness check, in that order, and then waits behind the break screen. A rewarded ad needs
 * readiness only. Both restart the cool time on completion, so a rewarded ad also delays the next
 * interstitial.
 */
#include "shell_base/ads/AdsManager.h"

#include <exception>
#include <typeinfo>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/time/DeviceClock.h"

namespace zolt {

namespace {
Korvi::DateTime UtcNow() { return Korvi::DeviceClock::UtcNow(); }

template <typename T>
T* MakeInactive(const engine::Prefab& prefab, AdsSystem& parent) {
  // A null result is tolerated: the shows test their screen or popup reference and go on without
  // it.
  if (!prefab.Valid()) return nullptr;
  engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  engine::GameObject& go = e->Instantiate(prefab, &parent.transform());
  go.SetActive(false);
  // The object has just been made inactive, so the search is told to include inactive ones.
  T* c = go.GetComponentInChildren<T>(true);
  if (!c) engine::Log::Error("AdsManager :: the template {0} has no {1}", prefab.name(), typeid(T).name());
  return c;
}

// Takes the break screen down however the show ends (a result, an error or a
// cancelled wait), so it can never stay over the game.
struct BreakScreenGuard {
  engine::ComponentRef<AdBreakCanvas> screen;
  ~BreakScreenGuard() {
    if (AdBreakCanvas* s = screen.get()) s->Hide();
  }
};
}  // namespace

AdsManager::AdsManager()
    : _adBreakCanvasTemplate(AdBreakCanvas::DefaultTemplate()), _adInfoPopupTemplate(AdInfoPopup::DefaultTemplate()) {}

void AdsManager::SetTemplates(engine::Prefab adBreakCanvas, engine::Prefab adInfoPopup) {
  _adBreakCanvasTemplate = std::move(adBreakCanvas);
  _adInfoPopupTemplate = std::move(adInfoPopup);
}

void AdsManager::Initialize(AdsSystem& adsSystem, NoAdsController& noAdsController) {
  _adsSystem.Reset(&adsSystem);
  _rewardedReadyRelay =
      adsSystem.RewardedAdReady.Subscribe([this](const AdsPlacement* p) { OnRewardedAdReady.Invoke(p); });
  _bannerShownRelay = adsSystem.BannerShown.Subscribe([this](const AdsPlacement* p) { OnShowBanner.Invoke(p); });
  // A block set before this call is kept even when the controller reports no-ads off.
  AdsBlocked = AdsBlocked || noAdsController.NoAdsOn();
  if (!AdsBlocked) _noAdsEnabled = noAdsController.OnNoAdsEnabled.Subscribe([this] { EnableNoAds(); });
  // The first interstitial of a run is never held back by the cool time.
  _lastInterstitialTime = UtcNow().AddMinutes(-30);
  _adBreakCanvas.Reset(MakeInactive<AdBreakCanvas>(_adBreakCanvasTemplate, adsSystem));
  _adInfoPopup.Reset(MakeInactive<AdInfoPopup>(_adInfoPopupTemplate, adsSystem));
}

engine::Task<AdsResult> AdsManager::ShowInterstitial(const AdsPlacement* placement) {
  if (AdsBlocked) co_return AdsResult::Blocked;
  // With a cool time of 60, a call 40 seconds after the last ad is refused and one at exactly 60
  // goes on. This refusal raises no event, unlike the one for an ad that is not ready.
  if ((UtcNow() - _lastInterstitialTime).TotalSeconds() < InterstitialCoolTime) co_return AdsResult::Canceled;
  AdsSystem* system = _adsSystem.get();
  if (!system || !system->IsInterstitialAdsReady(placement)) {
    OnInterstitialFail.Invoke(placement);
    co_return AdsResult::NotLoaded;
  }
  BreakScreenGuard guard{_adBreakCanvas};
  if (AdBreakCanvas* screen = _adBreakCanvas.get()) screen->Show();
  co_await engine::Delay(kBreakScreenMs, engine::DelayType::Unscaled);
  // The system may have gone during the wait, so the reference is read again instead of reusing
  // the old pointer.
  system = _adsSystem.get();
  if (!system) co_return AdsResult::NotLoaded;
  // Raised before the ad runs, so listeners also hear of a show that then throws.
  OnShowInterstitial.Invoke(placement);
  try {
    co_await system->ShowInterstitialAds(placement);
  } catch (const std::exception& e) {
    // Every caller goes on whatever the answer; a failed show must not stop them.
    engine::Log::Error("AdsManager :: the interstitial could not be shown: {0}", e.what());
    co_return AdsResult::NotLoaded;
  }
  // Taken after the show, so the ad's own length does not use up the cool time; a failed show
  // leaves the old time standing.
  _lastInterstitialTime = UtcNow();
  co_return AdsResult::Complete;
}

engine::Task<AdsResult> AdsManager::ShowRewarded(const AdsPlacement* placement) {
  if (!IsRewardedAdsReady(placement)) {
    if (AdInfoPopup* popup = _adInfoPopup.get()) popup->Show();
    OnRewardedFailed.Invoke(placement);
    co_return AdsResult::NotLoaded;
  }
  // Not null here: the readiness check has just required it, and nothing is awaited in between.
  AdsSystem* system = _adsSystem.get();
  bool rewarded = false;
  try {
    rewarded = co_await system->ShowRewardedAds(placement);
  } catch (const std::exception& e) {
    // The offer stays open for another try instead of hanging on a failed task.
    engine::Log::Error("AdsManager :: the rewarded ad could not be shown: {0}", e.what());
    co_return AdsResult::NotLoaded;
  }
  OnShowRewarded.Invoke(placement);
  // OnShowRewarded has been raised by now even though no reward was earned, so only the Complete
  // result may be taken as a reward.
  if (!rewarded) co_return AdsResult::Canceled;
  _lastInterstitialTime = UtcNow();
  co_return AdsResult::Complete;
}

bool AdsManager::IsRewardedAdsReady(const AdsPlacement* placement) {
  AdsSystem* system = _adsSystem.get();
  return system && system->IsRewardedAdsReady(placement);
}

void AdsManager::ShowBanner(const std::string& /*placementId*/) {
  if (AdsBlocked) return;
  if (AdsSystem* system = _adsSystem.get()) system->ShowBanner();
}

void AdsManager::HideBanner(const std::string& /*placementId*/) {
  if (AdsSystem* system = _adsSystem.get()) system->HideBanner();
}

void AdsManager::EnableNoAds() {
  AdsBlocked = true;
  // The flag stops later banners only; one already on screen has to be taken down here.
  if (AdsSystem* system = _adsSystem.get()) system->HideBanner();
}

}  // namespace zolt
