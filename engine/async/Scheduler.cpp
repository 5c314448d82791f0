/*
 * Holds pending waits in one map and releases them from Tick. Registration fills an entry and
 * stores it under a growing id. Tick first gathers the ids that may fire, then looks each one up
 * again before running it, because a callback can add or remove entries.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() { CancelAll(); }

Scheduler::Id Scheduler::Add(Entry e) {
  e.id = nextId_++;
  Id id = e.id;
  entries_.emplace(id, std::move(e));
  return id;
}

Scheduler::Id Scheduler::After(int64_t delayMicros, TimeKind kind, Callback fn, CancellationToken token) {
  Entry e;
  e.kind = Entry::Timer;
  e.clock = kind;
  // Counts from the clock of the last Tick, not the moment of the call. With that clock at 1000, a
  // delay of 500 is due at the first tick that reaches 1500. Negative delays act as zero.
  e.deadline = (kind == TimeKind::Scaled ? scaledNow_ : unscaledNow_) + std::max<int64_t>(0, delayMicros);
  e.fn = std::move(fn);
  e.token = std::move(token);
  return Add(std::move(e));
}

Scheduler::Id Scheduler::NextFrame(Callback fn, CancellationToken token) {
  Entry e;
  e.kind = Entry::Frame;
  e.fn = std::move(fn);
  e.token = std::move(token);
  return Add(std::move(e));
}

Scheduler::Id Scheduler::WaitUntil(std::function<bool()> predicate, Callback fn, CancellationToken token) {
  Entry e;
  e.kind = Entry::Until;
  e.predicate = std::move(predicate);
  e.fn = std::move(fn);
  e.token = std::move(token);
  return Add(std::move(e));
}

Scheduler::Id Scheduler::EveryFrame(std::function<void()> fn) {
  Entry e;
  e.kind = Entry::Every;
  e.every = std::move(fn);
  return Add(std::move(e));
}

bool Scheduler::Cancel(Id id) { return entries_.erase(id) > 0; }

size_t Scheduler::PendingCount() const { return entries_.size(); }

void Scheduler::Tick(int64_t scaledNowMicros, int64_t unscaledNowMicros) {
  // Set before the early return, so a timer added while nothing is pending still gets a current
  // base.
  scaledNow_ = scaledNowMicros;
  unscaledNow_ = unscaledNowMicros;
  if (entries_.empty()) return;
  const Id limit = nextId_;  // entries added while firing wait for the next tick

  std::vector<Id> frames, scaled, unscaled, untils, every;
  for (auto& [id, e] : entries_) {
    bool canceled = e.token.IsCancellationRequested();
    switch (e.kind) {
      case Entry::Frame: frames.push_back(id); break;
      case Entry::Timer:
        // A cancelled timer is taken before its deadline, so its waiter unwinds in this tick.
        if (canceled || e.deadline <= (e.clock == TimeKind::Scaled ? scaledNow_ : unscaledNow_))
          (e.clock == TimeKind::Scaled ? scaled : unscaled).push_back(id);
        break;
      case Entry::Until: untils.push_back(id); break;
      case Entry::Every: every.push_back(id); break;
    }
  }
  auto byDeadline = [this](Id a, Id b) {
    // No callback has run yet, so the gathered ids still exist and at() cannot throw.
    const Entry& ea = entries_.at(a);
    const Entry& eb = entries_.at(b);
    return ea.deadline != eb.deadline ? ea.deadline < eb.deadline : a < b;
  };
  std::stable_sort(scaled.begin(), scaled.end(), byDeadline);
  std::stable_sort(unscaled.begin(), unscaled.end(), byDeadline);

  auto fire = [this, limit](Id id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || id >= limit) return;  // cancelled by an earlier callback
    // The entry leaves the map before its callback runs, so the callback may change the map freely
    // and the entry cannot fire twice.
    Entry e = std::move(it->second);
    entries_.erase(it);
    e.fn(e.token.IsCancellationRequested());
  };
  for (Id id : frames) fire(id);
  for (Id id : scaled) fire(id);
  for (Id id : unscaled) fire(id);
  for (Id id : untils) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    // The token is tested first, so a cancelled wait does not run its predicate again.
    if (it->second.token.IsCancellationRequested() || it->second.predicate()) fire(id);
  }
  for (Id id : every) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    auto fn = it->second.every;  // the callback may cancel itself
    fn();
  }
}

void Scheduler::CancelAll() {
  // Callbacks may register new entries while unwinding; keep going until empty.
  for (int round = 0; round < 64 && !entries_.empty(); ++round) {
    // Taking the batch out lets callbacks register into an empty map, which the next round
    // handles. Per-frame entries have no fn and are simply dropped.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& [id, e] : entries)
      if (e.fn) e.fn(true);
  }
  // Whatever remains after 64 rounds is discarded without a call, which bounds shutdown.
  entries_.clear();
}

}  // namespace engine
