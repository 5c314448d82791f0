/*
 * Samples the network state on a timer and logs when a sample differs from the last one. A drop
 * that recovers between two samples leaves no trace.
 */
#include "shell/analytics/game/NetworkStateTracker.h"

#include <cstdint>

#include "core/records/PlayCounter.h"
#include "engine/async/Awaiters.h"
#include "platform/device/Reachability.h"
#include "shell_base/analytics/EventLoggerProxy.h"

namespace zolt {

void NetworkStateTracker::Start() {
  // The baseline must be set before Run starts, or the first check would compare with false and
  // report an online device as a change.
  _prev = platform::Reachability::IsOnline();
  Run().Forget();
}

engine::Task<> NetworkStateTracker::Run() {
  // The checks end with the component.
  co_await engine::BindTo(LifetimeToken());
  for (;;) {
    Check();
    // Real time: a paused game still notices the network.
    co_await engine::Delay(kIntervalMs, engine::DelayType::Unscaled);
  }
}

void NetworkStateTracker::Check() {
  const bool online = platform::Reachability::IsOnline();
  if (online == _prev) return;
  EventLoggerProxy::LogEvent("network_state_changed",
                             {{"state", online ? "on" : "off"},
                              {"play_count", static_cast<int64_t>(PlayCounter::PlayCount().Value())}});
  _prev = online;
}

}  // namespace zolt
