#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/ui/ComponentRef.h"
#include "platform/ads/AdFormat.h"

namespace platform {

class SimulatedAdOverlay;

// The ad network of the desktop and the tests: nothing leaves the machine. Each
// kind of ad has a fill switch and a load latency; a loaded interstitial or
// rewarded ad is shown as a full-screen overlay drawn with the UI toolkit, which
// the player closes (a rewarded ad pays out once its countdown has run). Tests
// script fill, latency and how each show ends, and read the calls made. Timers run
// on the engine's unscaled clock, so the headless backend's virtual time drives
// them. Main thread only; needs a running engine.
class SimulatedAdNetwork {
 public:
  static constexpr int kDefaultLatencyMs = 1000;
  // How long a rewarded ad must stay open before it pays out.
  static constexpr int kRewardSeconds = 5;

  // How the next show of a kind ends without a player: after `afterMs` the
  // simulated viewer closes it with `outcome`; a non-empty `error` makes the show
  // fail at once with that message.
  struct ShowScript {
    AdShowOutcome outcome = AdShowOutcome::Completed;
    int afterMs = 0;
    std::string error;
  };

  SimulatedAdNetwork();
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // Scripting. A request fails when fill is off at the end of its latency.
  void SetFill(AdFormat format, bool fill);
  void SetLatency(AdFormat format, int ms);
  // Queued: each show of that kind takes the oldest script, if any.
  void ScriptShow(AdFormat format, ShowScript script);

  // Starts loading an ad of that kind, unless one is loaded or loading. The answer
  // (OnLoaded or OnLoadFailed) comes in a later frame, never inside this call.
  void Load(AdFormat format);
  bool IsLoaded(AdFormat format) const;
  bool IsLoading(AdFormat format) const;

  // Shows the loaded interstitial or rewarded ad and ends when it is closed. Fails
  // with AdShowError when none is loaded or the script says so.
  engine::Task<AdShowOutcome> Show(AdFormat format);

  // The banner is loaded on the first show after a hide; hiding destroys it.
  void ShowBanner();
  void HideBanner();
  bool BannerVisible() const { return bannerVisible_; }

  engine::Event<AdFormat>& OnLoaded() { return onLoaded_; }
  engine::Event<AdFormat>& OnLoadFailed() { return onLoadFailed_; }

  // The ad on screen, if any.
  SimulatedAdOverlay* CurrentOverlay() const;
  // Raised as each ad's page opens (the game gives its close button the back key).
  engine::Event<SimulatedAdOverlay&>& OnOverlayOpened() { return onOverlayOpened_; }

  // What the game asked of the network, oldest first ("load rewarded", "loaded
  // rewarded", "show interstitial", "closed rewarded: completed", "show banner"...).
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  struct Slot {
    bool fill = true;
    int latencyMs = kDefaultLatencyMs;
    bool loaded = false;
    bool loading = false;
    std::deque<ShowScript> scripts;
  };
  Slot& At(AdFormat f) { return slots_[static_cast<int>(f)]; }
  const Slot& At(AdFormat f) const { return slots_[static_cast<int>(f)]; }
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  std::array<Slot, 3> slots_;
  bool bannerVisible_ = false;
  engine::ComponentRef<SimulatedAdOverlay> overlay_;
  engine::Event<AdFormat> onLoaded_;
  engine::Event<AdFormat> onLoadFailed_;
  engine::Event<SimulatedAdOverlay&> onOverlayOpened_;
  std::vector<std::string> calls_;
  engine::CancellationSource lifetime_;
};

}  // namespace platform
