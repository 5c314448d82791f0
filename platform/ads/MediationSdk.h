#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "platform/ads/AdFormat.h"

namespace platform {

class SimulatedAdNetwork;

// Where a banner sits on the screen.
enum class BannerPosition { BottomCenter };

// How one full-screen show goes, on the unscaled clock.
enum class MediationShowOutcome {
  Reward,         // opens, pays out, then closes
  EarlyClose,     // opens, closes before the reward
  NeverShown,     // nothing at all is reported
  Failure,        // fails to display, reported at once
  SilentClose,    // opens, closes, but the close is never reported
};

// The ad network with mediation, as the app's ad system talks to it: an init
// notification, one ad unit per kind, load / ready / show calls, and notifications
// for loads, displays, rewards and closes, all delivered on the main thread in a
// later frame, never inside the call that caused them. A displayed full-screen ad
// holds the app's focus until it closes. Tests script fill, load
// latency and each show's outcome; the calls made are recorded. Over the simulated
// network (the desktop's), the network's fill and latency answer the loads and its
// page is the ad the player watches and closes. Timers run on the engine's
// unscaled clock. Main thread only; needs a running engine.
class MediationSdk {
 public:
  static constexpr int kDefaultLatencyMs = 1000;

  struct ShowScript {
    MediationShowOutcome outcome = MediationShowOutcome::Reward;
    int openAfterMs = 100;   // from the show call to the display notification
    int closeAfterMs = 5000; // from the display to the reward (if any) and the close
    int errorCode = -1;      // reported by Failure
  };

  MediationSdk();
  ~MediationSdk();
  MediationSdk(const MediationSdk&) = delete;
  MediationSdk& operator=(const MediationSdk&) = delete;

  // Scripting.
  void SetFill(AdFormat format, bool fill);
  void SetLatency(AdFormat format, int ms);
  void SetLoadErrorCode(int code) { loadErrorCode_ = code; }
  // Queued per kind; a show without a script pays out (rewarded) or closes after the defaults.
  void ScriptShow(AdFormat format, ShowScript script);
  // Makes the next load of that kind fail after its latency, whatever the fill.
  void FailNextLoad(AdFormat format);
  // From now on the ads come from a simulated network of the SDK's own: its fill
  // and latency answer the loads, and a show opens its page and ends with the
  // player's close. The show scripts above are then not used; the network's are.
  SimulatedAdNetwork& UseSimulatedNetwork();
  SimulatedAdNetwork* network() const { return network_.get(); }

  // The SDK. The manager's ad unit is given before the start; InitializeSdk, with
  // the manager's SDK configuration, answers with OnSdkInitialized in a later frame.
  void SetAdUnitId(const std::string& unit);
  void InitializeSdk(const std::string& configuration);
  bool Initialized() const { return initialised_; }
  void ReportAppOpen(const std::string& appStoreId);
  void SetLocationAware(bool on) { locationAware_ = on; }

  void LoadInterstitial(const std::string& unit);
  bool IsInterstitialReady(const std::string& unit) const;
  void ShowInterstitial(const std::string& unit);
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit) const;
  void ShowRewardedAd(const std::string& unit);
  // A banner is loaded when created and shown until destroyed.
  void CreateBanner(const std::string& unit, BannerPosition position, float width, float height);
  void ShowBanner(const std::string& unit);
  void DestroyBanner(const std::string& unit);
  bool BannerVisible() const { return bannerVisible_; }
  // A full-screen ad is on screen: displayed and not closed yet (reported or not).
  bool FullScreenAdShowing() const { return fullScreenShowing_; }

  engine::Event<const std::string&> OnSdkInitialized;
  engine::Event<const std::string&> OnBannerLoaded;
  engine::Event<const std::string&, int> OnBannerLoadFailed;
  engine::Event<const std::string&> OnInterstitialLoaded;
  engine::Event<const std::string&, int> OnInterstitialLoadFailed;
  engine::Event<const std::string&> OnInterstitialDisplayed;
  engine::Event<const std::string&, int> OnInterstitialDisplayFailed;
  engine::Event<const std::string&> OnInterstitialHidden;
  engine::Event<const std::string&> OnRewardedLoaded;
  engine::Event<const std::string&, int> OnRewardedLoadFailed;
  engine::Event<const std::string&> OnRewardedDisplayed;
  engine::Event<const std::string&, int> OnRewardedDisplayFailed;
  engine::Event<const std::string&> OnRewardedReceivedReward;
  engine::Event<const std::string&> OnRewardedHidden;

  // "ad unit B1", "init CONFIG", "load rewarded R1", "loaded rewarded R1",
  // "show interstitial I1", "create banner B1 bottom-center 1080x50",
  // "destroy banner B1", ...
  const std::vector<std::string>& Calls() const { return calls_; }
  int CountCalls(const std::string& call) const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct Slot {
    bool fill = true;
    int latencyMs = kDefaultLatencyMs;
    bool failNext = false;
    bool loaded = false;
    bool loading = false;
    std::string unit;
    std::deque<ShowScript> scripts;
  };
  Slot& At(AdFormat f) { return slots_[static_cast<int>(f)]; }
  const Slot& At(AdFormat f) const { return slots_[static_cast<int>(f)]; }
  void Load(AdFormat format, const std::string& unit);
  void Landed(AdFormat format, bool fail);
  void Show(AdFormat format, const std::string& unit);
  void ShowFailed(bool rewarded, const std::string& unit, int code);
  void Displayed(bool rewarded, const std::string& unit);
  void Closed(bool rewarded, const std::string& unit, MediationShowOutcome outcome);
  engine::Task<> ShowOnNetwork(AdFormat format, std::string unit, engine::Task<AdShowOutcome> show);
  void After(int ms, std::function<void()> fn);
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  std::array<Slot, 3> slots_;
  bool initialised_ = false;
  bool bannerVisible_ = false;
  bool fullScreenShowing_ = false;
  bool locationAware_ = false;
  int loadErrorCode_ = 204;
  std::vector<std::string> calls_;
  std::unique_ptr<SimulatedAdNetwork> network_;
  engine::Subscription networkLoaded_, networkLoadFailed_;
  engine::CancellationSource lifetime_;
};

}  // namespace platform
