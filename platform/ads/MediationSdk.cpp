/*
 * Plays the part of a mediated ad network: it records the calls made, keeps one slot of load state
 * per format and answers through events later. A load marks its slot as loading and ends in
 * Landed, whether a timer or the simulated network answers. A show uses up the loaded ad, then
 * goes through Displayed and Closed, or through ShowFailed, driven by the network's page or by a
 * script. Timers and the show coroutine hang on one lifetime token, which the destructor cancels.
 */
#include "platform/ads/MediationSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace platform {

MediationSdk::MediationSdk() = default;

MediationSdk::~MediationSdk() { lifetime_.Cancel(); }

void MediationSdk::SetFill(AdFormat format, bool fill) { At(format).fill = fill; }
void MediationSdk::SetLatency(AdFormat format, int ms) { At(format).latencyMs = std::max(0, ms); }
void MediationSdk::ScriptShow(AdFormat format, ShowScript script) { At(format).scripts.push_back(script); }
void MediationSdk::FailNextLoad(AdFormat format) { At(format).failNext = true; }

// Later calls return the same network, so its load events are subscribed once and an answer is not
// handled twice.
SimulatedAdNetwork& MediationSdk::UseSimulatedNetwork() {
  if (network_) return *network_;
  network_ = std::make_unique<SimulatedAdNetwork>();
  networkLoaded_ = network_->OnLoaded().Subscribe([this](AdFormat f) { Landed(f, false); });
  networkLoadFailed_ = network_->OnLoadFailed().Subscribe([this](AdFormat f) { Landed(f, true); });
  return *network_;
}

// Compares whole entries: "load rewarded R1" does not count "loaded rewarded R1".
int MediationSdk::CountCalls(const std::string& call) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

// Takes milliseconds and schedules microseconds: 250 becomes 250000, and 0 becomes 1. Throws when
// no engine is running.
void MediationSdk::After(int ms, std::function<void()> fn) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) throw std::logic_error("the mediation network needs a running engine");
  // At least one frame later, so no notification arrives inside the call.
  const int64_t micros = std::max<int64_t>(1, static_cast<int64_t>(ms) * 1000);
  e->GetScheduler().After(micros, engine::TimeKind::Unscaled,
                          [fn = std::move(fn)](bool canceled) {
                            // The callback also runs on cancellation, when the object captured by
                            // fn may be on its way out.
                            if (!canceled) fn();
                          },
                          lifetime_.Token());
}

void MediationSdk::SetAdUnitId(const std::string& unit) { Record(fmt::format("ad unit {0}", unit)); }

void MediationSdk::InitializeSdk(const std::string& configuration) {
  Record(fmt::format("init {0}", configuration));
  After(0, [this] {
    initialised_ = true;
    OnSdkInitialized.Invoke(std::string());
  });
}

void MediationSdk::ReportAppOpen(const std::string& appStoreId) { Record(fmt::format("app open {0}", appStoreId)); }

void MediationSdk::Load(AdFormat format, const std::string& unit) {
  Slot& slot = At(format);
  // A load under way absorbs further requests for its format, even for another unit. A loaded ad
  // is kept only for its own unit: with R1 loaded, asking for R2 clears the slot and loads again.
  if (slot.loading || (slot.loaded && slot.unit == unit)) return;
  slot.loading = true;
  slot.loaded = false;
  slot.unit = unit;
  Record(fmt::format("load {0} {1}", ToString(format), unit));
  if (network_) {
    // An ad the network still holds (asked for under another unit) is answered as new.
    if (network_->IsLoaded(format))
      After(0, [this, format] { Landed(format, false); });
    else if (format == AdFormat::Banner)
      network_->ShowBanner();
    else
      network_->Load(format);
    return;
  }
  After(slot.latencyMs, [this, format] {
    Slot& s = At(format);
    // Read once the latency is over, so a fill or a forced failure set during the wait still
    // decides this load.
    const bool fail = s.failNext || !s.fill;
    s.failNext = false;
    Landed(format, fail);
  });
}

void MediationSdk::Landed(AdFormat format, bool fail) {
  Slot& s = At(format);
  // Drops an answer the slot is not waiting for, such as one for a banner destroyed meanwhile.
  if (!s.loading) return;
  s.loading = false;
  // Copied, because a handler may start another load and change the slot's unit while the event
  // still runs.
  const std::string unit = s.unit;
  if (format == AdFormat::Banner && !bannerVisible_) return;  // destroyed while loading
  if (fail) {
    Record(fmt::format("load failed {0} {1}", ToString(format), unit));
    switch (format) {
      case AdFormat::Banner: OnBannerLoadFailed.Invoke(unit, loadErrorCode_); break;
      case AdFormat::Interstitial: OnInterstitialLoadFailed.Invoke(unit, loadErrorCode_); break;
      case AdFormat::Rewarded: OnRewardedLoadFailed.Invoke(unit, loadErrorCode_); break;
    }
    return;
  }
  // Set before the event, so that a handler can show the ad at once.
  s.loaded = true;
  Record(fmt::format("loaded {0} {1}", ToString(format), unit));
  switch (format) {
    case AdFormat::Banner: OnBannerLoaded.Invoke(unit); break;
    case AdFormat::Interstitial: OnInterstitialLoaded.Invoke(unit); break;
    case AdFormat::Rewarded: OnRewardedLoaded.Invoke(unit); break;
  }
}

void MediationSdk::Show(AdFormat format, const std::string& unit) {
  Slot& slot = At(format);
  Record(fmt::format("show {0} {1}", ToString(format), unit));
  const bool rewarded = format == AdFormat::Rewarded;
  const bool ready = slot.loaded && slot.unit == unit && (!network_ || network_->IsLoaded(format));
  // Any show empties the slot, even one that fails or names another unit, so the next show needs a
  // new load.
  slot.loaded = false;
  if (network_ && ready) {
    // The page opens now, so that nothing else takes the network's ad meanwhile.
    ShowOnNetwork(format, unit, network_->Show(format)).Forget();
    return;
  }
  ShowScript script;
  if (!slot.scripts.empty()) {
    // The script is taken even when no ad is ready; that show then fails, but keeps the script's
    // error code.
    script = slot.scripts.front();
    slot.scripts.pop_front();
  } else if (format == AdFormat::Interstitial) {
    // A rewarded show without a script keeps the default Reward; an interstitial has nothing to
    // pay out.
    script.outcome = MediationShowOutcome::EarlyClose;
  }
  if (!ready) {
    script.outcome = MediationShowOutcome::Failure;
    script.openAfterMs = 0;
  }
  if (script.outcome == MediationShowOutcome::NeverShown) return;
  if (script.outcome == MediationShowOutcome::Failure) {
    After(script.openAfterMs, [this, rewarded, unit, code = script.errorCode] { ShowFailed(rewarded, unit, code); });
    return;
  }
  // The second timer starts at the display, not at the show call: with the defaults the ad opens
  // after 100 ms and closes about 5100 ms after the call.
  After(script.openAfterMs, [this, rewarded, unit, script] {
    Displayed(rewarded, unit);
    After(script.closeAfterMs, [this, rewarded, unit, outcome = script.outcome] { Closed(rewarded, unit, outcome); });
  });
}

// Turns the result of the network's page into the same notifications a scripted show gives. The
// unit is taken by value because the coroutine runs on after the caller's string may be gone.
engine::Task<> MediationSdk::ShowOnNetwork(AdFormat format, std::string unit, engine::Task<AdShowOutcome> show) {
  co_await engine::BindTo(lifetime_.Token());
  // Taken before the frame passes: a page closed within that frame did open, and its display must
  // still be reported.
  const bool opened = !show.IsDone();  // a show that failed is over at once
  co_await engine::NextFrame();        // no notification inside the show call
  const bool rewarded = format == AdFormat::Rewarded;
  if (opened) Displayed(rewarded, unit);
  AdShowOutcome outcome = AdShowOutcome::ClosedEarly;
  try {
    outcome = co_await show;
  } catch (const AdShowError&) {
    ShowFailed(rewarded, unit, -1);
    co_return;
  }
  // A completed interstitial maps to EarlyClose as well, since only a rewarded ad pays out.
  Closed(rewarded, unit,
         outcome == AdShowOutcome::Completed && rewarded ? MediationShowOutcome::Reward : MediationShowOutcome::EarlyClose);
}

void MediationSdk::ShowFailed(bool rewarded, const std::string& unit, int code) {
  Record(fmt::format("display failed {0}", unit));
  (rewarded ? OnRewardedDisplayFailed : OnInterstitialDisplayFailed).Invoke(unit, code);
}

void MediationSdk::Displayed(bool rewarded, const std::string& unit) {
  Record(fmt::format("displayed {0}", unit));
  fullScreenShowing_ = true;
  // A full-screen ad takes the app's focus while it is up, as on a phone.
  if (engine::Engine* e = engine::Engine::Current()) e->NotifyFocus(false);
  (rewarded ? OnRewardedDisplayed : OnInterstitialDisplayed).Invoke(unit);
}

// The reward goes out first, while the ad still counts as showing, so listeners know of it before
// the focus returns and the hidden event arrives.
void MediationSdk::Closed(bool rewarded, const std::string& unit, MediationShowOutcome outcome) {
  if (rewarded && outcome == MediationShowOutcome::Reward) {
    Record(fmt::format("reward {0}", unit));
    OnRewardedReceivedReward.Invoke(unit);
  }
  fullScreenShowing_ = false;
  if (engine::Engine* e = engine::Engine::Current()) e->NotifyFocus(true);
  // The focus is already back at this point; only the hidden event is withheld.
  if (outcome == MediationShowOutcome::SilentClose) {
    Record(fmt::format("closed unreported {0}", unit));
    return;
  }
  Record(fmt::format("hidden {0}", unit));
  (rewarded ? OnRewardedHidden : OnInterstitialHidden).Invoke(unit);
}

void MediationSdk::LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
bool MediationSdk::IsInterstitialReady(const std::string& unit) const {
  const Slot& s = At(AdFormat::Interstitial);
  return s.loaded && s.unit == unit;
}
void MediationSdk::ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
void MediationSdk::LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
bool MediationSdk::IsRewardedAdReady(const std::string& unit) const {
  const Slot& s = At(AdFormat::Rewarded);
  return s.loaded && s.unit == unit;
}
void MediationSdk::ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }

void MediationSdk::CreateBanner(const std::string& unit, BannerPosition, float width, float height) {
  // Bottom centre is the one position there is.
  Record(fmt::format("create banner {0} bottom-center {1}x{2}", unit, width, height));
  // Must be true before the answer comes, as Landed discards a banner that is not visible.
  bannerVisible_ = true;
  // Otherwise Load would return early for a unit that is already loaded.
  At(AdFormat::Banner).loaded = false;
  Load(AdFormat::Banner, unit);
}

void MediationSdk::ShowBanner(const std::string& unit) {
  Record(fmt::format("show banner {0}", unit));
  bannerVisible_ = true;
  if (network_) network_->ShowBanner();
}

void MediationSdk::DestroyBanner(const std::string& unit) {
  Record(fmt::format("destroy banner {0}", unit));
  bannerVisible_ = false;
  Slot& slot = At(AdFormat::Banner);
  slot.loaded = false;
  // With this cleared, a following CreateBanner starts its own load instead of being absorbed by
  // the old one.
  slot.loading = false;
  if (network_) network_->HideBanner();
}

}  // namespace platform
