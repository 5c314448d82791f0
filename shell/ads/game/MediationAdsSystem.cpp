/*
 * Runs banner, interstitial and rewarded ads through a mediation SDK and turns its callbacks into
 * tasks that can be awaited. Start launches the SDK, whose initialization callback leads to
 * Initialize; that picks the ad units, connects the callbacks and requests the first ads. The show
 * methods then check once per frame for what those callbacks report, with time limits for an ad
 * that reports nothing. Full-screen ads are requested ahead, so each show ends by asking for the
 * next one.
 */
#include "shell/ads/game/MediationAdsSystem.h"

#include "core/records/DebugModeSettings.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "platform/remoteconfig/InstallMode.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/NoAdsController.h"

namespace zolt {

MediationAdsSystem::MediationAdsSystem()
    : _sdk(std::make_unique<platform::MediationSdk>()), _secondSdk(std::make_unique<platform::SecondaryAdSdk>()) {}

// The handlers capture this, so they are dropped before any member is destroyed.
MediationAdsSystem::~MediationAdsSystem() { _sdkSubscriptions.clear(); }

void MediationAdsSystem::SetParts(AdsManager* adsManager, NoAdsController* noAdsController) {
  _adsManager = adsManager;
  _noAdsController.Reset(noAdsController);
}

bool MediationAdsSystem::AppInFront() const {
  // A page drawn over the app (the desktop's ads) covers it while the window keeps its focus.
  return engine::Application::isFocused() && !_sdk->FullScreenAdShowing();
}

// The division gives the milliseconds in which the time limits are written. Without an engine the
// clock stands at 0.
int64_t MediationAdsSystem::NowMs() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->GetScheduler().UnscaledNow() / 1000 : 0;
}

void MediationAdsSystem::Start() {
  _units = _config.store;
  _secondSdk->AddTestDeviceAdvertisingId(_config.testDeviceAdvertisingId);
  _secondSdk->SetSdkKey(_config.secondSdkKey);
  _secondSdk->Initialize();
  // Subscribed before InitializeSdk, so that an answer given during that call is not missed.
  _sdkSubscriptions.push_back(_sdk->OnSdkInitialized.Subscribe([this](const std::string& unit) { Initialize(unit); }));
  _sdk->SetAdUnitId(_units.banner);
  _sdk->InitializeSdk(_config.sdkConfiguration);
  _sdk->ReportAppOpen(_config.appStoreId);
  _sdk->SetLocationAware(_config.locationAware);
}

void MediationAdsSystem::Initialize(const std::string&) {
  // A repeated callback would otherwise connect each handler twice and start a second readiness
  // loop.
  if (_initialized) return;
  _initialized = true;
  // Only a Store install outside debug mode keeps the store units. AppInstall starts as
  // DeveloperBuild, so test units apply until SetMode says otherwise. This has to precede the load
  // requests below, which read _units.
  if (DebugModeSettings::IsDebugMode() || platform::AppInstall::Mode() != platform::InstallMode::Store)
    _units = _config.test;
  NoAdsController* noAds = _noAdsController.get();
  if (_adsManager && noAds) _adsManager->Initialize(*this, *noAds);
  else engine::Log::Error("MediationAdsSystem :: no ads manager or no-ads controller set; ads stay off");

  auto& sdk = *_sdk;
  // Holding the subscriptions in the member keeps the handlers connected after Initialize returns.
  auto keep = [this](engine::Subscription s) { _sdkSubscriptions.push_back(std::move(s)); };
  keep(sdk.OnBannerLoaded.Subscribe([this](const std::string&) { InvokeOnBannerShown(nullptr); }));
  keep(sdk.OnBannerLoadFailed.Subscribe([this](const std::string& unit, int) {
    if (unit == _units.banner) engine::Log::Info("Banner failed");
  }));
  keep(sdk.OnInterstitialLoadFailed.Subscribe([](const std::string& unit, int code) {
    engine::Log::Info("Interstitial {0} failed to load. Errorcode :: {1}", unit, code);
  }));
  keep(sdk.OnInterstitialDisplayed.Subscribe([this](const std::string&) {
    // The next ad is requested while this one is on screen; the event then ends the wait in
    // ShowInterstitialAds.
    _sdk->LoadInterstitial(_units.interstitial);
    _onInterstitialShown.Invoke();
  }));
  // An interstitial that cannot be displayed is over: the next one is requested.
  keep(sdk.OnInterstitialDisplayFailed.Subscribe([this](const std::string&, int) {
    _sdk->LoadInterstitial(_units.interstitial);
    _onInterstitialShown.Invoke();
  }));
  _sdk->LoadInterstitial(_units.interstitial);

  _sdk->LoadRewardedAd(_units.rewarded);
  keep(sdk.OnRewardedHidden.Subscribe([this](const std::string&) {
    _sdk->LoadRewardedAd(_units.rewarded);
    // A close answers false only while no reward has been reported; after a reward the show has
    // already been answered with true.
    if (_rewardedPending && !_rewardedRewarded) _rewardedAnswer.TrySetResult(false);
  }));
  // A load failure is the next request's, never the shown ad's: a show waiting now
  // is answered by its own ad's notifications.
  keep(sdk.OnRewardedLoadFailed.Subscribe([](const std::string& unit, int code) {
    engine::Log::Info("Rewarded {0} failed to load. Errorcode :: {1}", unit, code);
  }));
  keep(sdk.OnRewardedDisplayFailed.Subscribe([this](const std::string& unit, int code) {
    engine::Log::Info("Rewarded {0} failed to show. Errorcode :: {1}", unit, code);
    _sdk->LoadRewardedAd(_units.rewarded);
    // The waiting show subscribes to this event and answers false.
    _onRewardedVideoFailed.Invoke();
  }));
  // Ends the opening timeout in ShowRewardedAds and lets its focus and maximum-time checks begin.
  keep(sdk.OnRewardedDisplayed.Subscribe([this](const std::string&) { _rewardedOpened = true; }));
  keep(sdk.OnRewardedReceivedReward.Subscribe([this](const std::string&) { _onRewardedVideoRewarded.Invoke(); }));
  keep(sdk.OnRewardedLoaded.Subscribe([this](const std::string&) { InvokeOnRewardedAdReady(nullptr); }));

  ReadinessLoop().Forget();
}

engine::Task<> MediationAdsSystem::ReadinessLoop() {
  co_await engine::BindTo(LifetimeToken());
  // The loop has no exit of its own; the binding to the lifetime token is what stops it. The
  // answers are ignored, because the calls are made for their side effect of requesting an ad that
  // is not loaded.
  for (;;) {
    co_await engine::Delay(kReadinessLoopMs, engine::DelayType::Unscaled);
    IsInterstitialAdsReady(nullptr);
    IsRewardedAdsReady(nullptr);
  }
}

void MediationAdsSystem::ShowBanner() {
  // The first call creates the banner and later ones show the existing one. HideBanner destroys it
  // and clears the flag, so the next call creates it again.
  if (!_bannerRequested) {
    _sdk->CreateBanner(_units.banner, platform::BannerPosition::BottomCenter,
                       static_cast<float>(engine::Screen::width()), kBannerHeight);
    _bannerRequested = true;
  } else {
    _sdk->ShowBanner(_units.banner);
  }
}

void MediationAdsSystem::HideBanner() {
  _bannerRequested = false;
  _sdk->DestroyBanner(_units.banner);
}

// More than a query: each call that finds no loaded ad also requests one.
bool MediationAdsSystem::IsInterstitialAdsReady(const AdsPlacement*) {
  const bool ready = _sdk->IsInterstitialReady(_units.interstitial);
  if (!ready) {
    engine::Log::Info("Interstitial Ad not loaded. Request");
    _sdk->LoadInterstitial(_units.interstitial);
  }
  return ready;
}

bool MediationAdsSystem::IsRewardedAdsReady(const AdsPlacement*) {
  const bool ready = _sdk->IsRewardedAdReady(_units.rewarded);
  if (!ready) {
    engine::Log::Info("Rewarded Ad not loaded. Request");
    _sdk->LoadRewardedAd(_units.rewarded);
  }
  return ready;
}

// Answers true once the reward is reported, and false on a display failure, a close without
// reward, a newer show or a time limit.
engine::Task<bool> MediationAdsSystem::ShowRewardedAds(const AdsPlacement*) {
  co_await engine::BindTo(LifetimeToken());
  // A show that overlaps an unfinished one ends the older one unpaid.
  _rewardedAnswer.TrySetResult(false);
  _rewardedAnswer = engine::CompletionSource<bool>();
  // The local copy stays with this show, while the member passes on to a newer one.
  engine::CompletionSource<bool> answer = _rewardedAnswer;
  // The number lets a show that ends late see whether it is still the latest.
  const uint64_t show = ++_rewardedShow;
  // The flags are reset and the handlers subscribed before ShowRewardedAd, so that a callback
  // arriving during that call is neither wiped nor missed.
  _rewardedPending = true;
  _rewardedRewarded = false;
  _rewardedOpened = false;
  engine::Subscription failed = _onRewardedVideoFailed.Subscribe([answer]() mutable { answer.TrySetResult(false); });
  engine::Subscription rewarded = _onRewardedVideoRewarded.Subscribe([this, answer]() mutable {
    _rewardedRewarded = true;
    answer.TrySetResult(true);
  });
  _sdk->ShowRewardedAd(_units.rewarded);

  const int64_t start = NowMs();
  int64_t openedAt = -1;
  int64_t focusedSince = -1;
  while (!answer.IsCompleted()) {
    co_await engine::NextFrame();
    const int64_t now = NowMs();
    // Until the ad opens only the opening timeout counts; the app is normally still in front then,
    // which the focus check would take for an ended ad.
    if (!_rewardedOpened) {
      if (now - start >= kRewardedOpenTimeoutMs) {
        engine::Log::Warning("MediationAdsSystem :: the rewarded ad did not open in {0} ms", kRewardedOpenTimeoutMs);
        answer.TrySetResult(false);
      }
      continue;
    }
    if (openedAt < 0) openedAt = now;
    // focusedSince marks the start of an unbroken stretch in front. In front at 5000, covered at
    // 5200 and in front again at 5600 means the grace period counts from 5600.
    if (AppInFront()) {
      if (focusedSince < 0) focusedSince = now;
    } else {
      focusedSince = -1;
    }
    // Covers an ad whose close was never reported: either the app has been in front for the whole
    // grace period, or the maximum time since opening has passed.
    if ((focusedSince >= 0 && now - focusedSince >= kRewardedFocusGraceMs) || now - openedAt >= kRewardedMaxMs) {
      engine::Log::Warning("MediationAdsSystem :: the rewarded ad ended without reporting its close");
      answer.TrySetResult(false);
    }
  }
  // The loop ends only with a completed answer, so this just reads the result.
  const bool result = co_await answer;
  engine::Log::Info("Rewarded ads result :: {0}", result ? "True" : "False");
  // An older show ending late leaves the newer one waiting for its own close.
  if (show == _rewardedShow) _rewardedPending = false;
  // A show given up without a close left no request behind.
  _sdk->LoadRewardedAd(_units.rewarded);
  co_return result;
}

engine::Task<> MediationAdsSystem::ShowInterstitialAds(const AdsPlacement*) {
  co_await engine::BindTo(LifetimeToken());
  bool shown = false;
  // Declared after shown, so it is destroyed first and the handler cannot outlive the variable it
  // refers to. A display failure raises the same event and also ends the wait.
  engine::Subscription onShown = _onInterstitialShown.Subscribe([&shown] { shown = true; });
  _sdk->ShowInterstitial(_units.interstitial);
  const int64_t start = NowMs();
  // Over once it is on screen; else at the 2-second mark with the app still in
  // front (it never opened), or as soon as the app comes back after that, or at the cap.
  while (!shown) {
    co_await engine::NextFrame();
    const int64_t elapsed = NowMs() - start;
    // Tested before the cap, so the warning below appears only when the app is still covered at
    // that point.
    if (elapsed >= kInterstitialFocusCheckMs && AppInFront()) break;
    if (elapsed >= kInterstitialMaxMs) {
      engine::Log::Warning("MediationAdsSystem :: the interstitial was given up after {0} ms", kInterstitialMaxMs);
      break;
    }
  }
  // One that never opened left no request behind.
  _sdk->LoadInterstitial(_units.interstitial);
}

void MediationAdsSystem::Update() {
  if (!DebugModeSettings::IsDebugMode()) return;
  engine::Engine* e = engine::Engine::Current();
  if (e && e->input().GetKeyDown(engine::Key::P)) DebugReady().Forget();
}

engine::Task<> MediationAdsSystem::DebugReady() {
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(kDebugReadyDelayMs, engine::DelayType::Unscaled);
  // Raises the same event as a loaded rewarded ad, without asking the SDK for one.
  InvokeOnRewardedAdReady(nullptr);
}

}  // namespace zolt
