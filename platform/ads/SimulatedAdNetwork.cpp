/*
 * Plays an ad network with timers and an overlay page. Load starts a timer that settles the slot
 * of its kind as loaded or failed and raises the matching event; Show uses up a loaded slot, opens
 * the overlay and waits on a completion source that the overlay settles. Banners go through Load
 * but are refused by Show. The timers share one cancellation token, which the destructor cancels.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <fmt/format.h>

#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"
#include "platform/ads/SimulatedAdOverlay.h"

namespace platform {

namespace {
engine::Engine& RunningEngine() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) throw std::logic_error("the simulated ad network needs a running engine");
  return *e;
}
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Pending load timers hold `this`; they must find the network gone.
  lifetime_.Cancel();
  // The members are still alive here, so a Show that resumes inside Close can still record its
  // "closed" entry.
  if (SimulatedAdOverlay* o = overlay_.get()) o->Close(AdShowOutcome::ClosedEarly);
}

void SimulatedAdNetwork::SetFill(AdFormat format, bool fill) { At(format).fill = fill; }

// A negative latency counts as 0. Load reads the latency when it starts its timer, so a change
// leaves a running load alone, while the fill switch is read when the timer ends.
void SimulatedAdNetwork::SetLatency(AdFormat format, int ms) { At(format).latencyMs = ms < 0 ? 0 : ms; }

void SimulatedAdNetwork::ScriptShow(AdFormat format, ShowScript script) {
  At(format).scripts.push_back(std::move(script));
}

void SimulatedAdNetwork::Load(AdFormat format) {
  Slot& slot = At(format);
  if (slot.loaded || slot.loading) return;
  slot.loading = true;
  Record(fmt::format("load {0}", ToString(format)));
  // The cast comes before the multiplication so that the product is 64-bit: the default 1000 ms is
  // passed as 1000000.
  RunningEngine().GetScheduler().After(
      static_cast<int64_t>(slot.latencyMs) * 1000, engine::TimeKind::Unscaled,
      [this, format](bool canceled) {
        // A cancelled timer must not touch `this`, since the network is being destroyed.
        if (canceled) return;
        Slot& s = At(format);
        // Cleared before the events are raised, so a listener that hears of a failure can call
        // Load again at once.
        s.loading = false;
        // A banner hidden while it loaded was destroyed with the hide.
        if (format == AdFormat::Banner && !bannerVisible_) return;
        if (s.fill) {
          s.loaded = true;
          Record(fmt::format("loaded {0}", ToString(format)));
          onLoaded_.Invoke(format);
        } else {
          Record(fmt::format("load failed {0}", ToString(format)));
          onLoadFailed_.Invoke(format);
        }
      },
      lifetime_.Token());
}

SimulatedAdOverlay* SimulatedAdNetwork::CurrentOverlay() const { return overlay_.get(); }

bool SimulatedAdNetwork::IsLoaded(AdFormat format) const { return At(format).loaded; }

bool SimulatedAdNetwork::IsLoading(AdFormat format) const { return At(format).loading; }

engine::Task<AdShowOutcome> SimulatedAdNetwork::Show(AdFormat format) {
  if (format == AdFormat::Banner) throw std::invalid_argument("banners are shown with ShowBanner");
  Record(fmt::format("show {0}", ToString(format)));
  Slot& slot = At(format);
  if (!slot.loaded) throw AdShowError(fmt::format("no {0} ad is loaded", ToString(format)));
  // The ad is spent before the script is looked at, so a scripted error costs the loaded ad too. A
  // show that finds nothing loaded has already thrown and leaves the script queue as it was.
  slot.loaded = false;
  ShowScript script;
  const bool scripted = !slot.scripts.empty();
  if (scripted) {
    script = std::move(slot.scripts.front());
    slot.scripts.pop_front();
  }
  if (!script.error.empty()) {
    Record(fmt::format("show failed {0}", ToString(format)));
    throw AdShowError(script.error);
  }
  engine::Engine& e = RunningEngine();
  engine::CompletionSource<AdShowOutcome> done;
  SimulatedAdOverlay& overlay = SimulatedAdOverlay::Open(e.PersistentScene(), format, kRewardSeconds, done);
  overlay_.Reset(&overlay);
  onOverlayOpened_.Invoke(overlay);
  if (scripted) {
    // The timer holds a reference that turns null with the component, because the player may have
    // closed the page before `afterMs` has passed.
    engine::ComponentRef<SimulatedAdOverlay> ref(&overlay);
    e.GetScheduler().After(
        static_cast<int64_t>(script.afterMs) * 1000, engine::TimeKind::Unscaled,
        [ref, outcome = script.outcome](bool canceled) {
          if (SimulatedAdOverlay* o = ref.get(); o && !canceled) o->Close(outcome);
        },
        lifetime_.Token());
  }
  // If the overlay is destroyed without being closed, the source is cancelled and no "closed"
  // entry is recorded.
  const AdShowOutcome outcome = co_await done;
  Record(fmt::format("closed {0}: {1}", ToString(format),
                     outcome == AdShowOutcome::Completed ? "completed" : "closed early"));
  co_return outcome;
}

void SimulatedAdNetwork::ShowBanner() {
  Record("show banner");
  bannerVisible_ = true;
  Load(AdFormat::Banner);
}

void SimulatedAdNetwork::HideBanner() {
  Record("hide banner");
  bannerVisible_ = false;
  Slot& slot = At(AdFormat::Banner);
  // A load under way is not stopped and `loading` stays set. A ShowBanner before its timer ends
  // therefore starts no second load, and the first one then serves the visible banner.
  slot.loaded = false;
}

}  // namespace platform
