#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/async/Cancellation.h"

namespace engine {

enum class TimeKind { Scaled, Unscaled };

// Main-thread timers and frame waits. Each frame, after the updates, Tick fires in
// this order: next-frame waits (in registration order), due scaled timers, then due
// unscaled timers (each by deadline, equal deadlines in registration order), then
// wait-until predicates that hold. Anything registered during a tick waits for the
// next one. A callback gets `canceled = true` when its token was cancelled or the
// scheduler shuts down; it must then only release its waiter.
class Scheduler {
 public:
  using Id = uint64_t;
  using Callback = std::function<void(bool canceled)>;

  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Id After(int64_t delayMicros, TimeKind kind, Callback fn, CancellationToken token = {});
  Id NextFrame(Callback fn, CancellationToken token = {});
  Id WaitUntil(std::function<bool()> predicate, Callback fn, CancellationToken token = {});
  // Runs fn every tick until cancelled.
  Id EveryFrame(std::function<void()> fn);
  bool Cancel(Id id);

  void Tick(int64_t scaledNowMicros, int64_t unscaledNowMicros);
  // Releases every waiter with canceled = true (shutdown).
  void CancelAll();

  int64_t ScaledNow() const { return scaledNow_; }
  int64_t UnscaledNow() const { return unscaledNow_; }
  size_t PendingCount() const;

 private:
  struct Entry {
    enum Kind { Frame, Timer, Until, Every } kind;
    TimeKind clock = TimeKind::Scaled;
    int64_t deadline = 0;
    Id id = 0;
    Callback fn;
    std::function<bool()> predicate;
    std::function<void()> every;
    CancellationToken token;
  };
  Id Add(Entry e);

  std::map<Id, Entry> entries_;  // ordered by id = registration order
  Id nextId_ = 1;
  int64_t scaledNow_ = 0;
  int64_t unscaledNow_ = 0;
  bool ticking_ = false;
};

}  // namespace engine
