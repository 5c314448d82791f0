/*
 * Builds awaitables over the current engine's scheduler and combines several tasks into one. The
 * timer and frame functions just package a registration, which reaches the scheduler when the
 * result is awaited. The combining functions rely on tasks starting at creation, so they collect
 * completions and start none of the tasks passed in.
 */
#include "engine/async/Awaiters.h"

#include <cmath>
#include <stdexcept>

#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"

namespace engine {

namespace detail {
Scheduler& CurrentScheduler() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("no engine is running");
  return e->GetScheduler();
}
}  // namespace detail

detail::SchedulerAwaiter DelaySeconds(double seconds, DelayType type) {
  // Rounds to whole microseconds: 0.25 s becomes 250000.
  int64_t micros = static_cast<int64_t>(std::llround(seconds * 1e6));
  TimeKind kind = type == DelayType::Scaled ? TimeKind::Scaled : TimeKind::Unscaled;
  return detail::SchedulerAwaiter{
      [micros, kind](Scheduler& s, Scheduler::Callback cb, CancellationToken t) {
        return s.After(micros, kind, std::move(cb), std::move(t));
      }};
}

detail::SchedulerAwaiter Delay(int ms, DelayType type) { return DelaySeconds(ms / 1000.0, type); }

detail::SchedulerAwaiter NextFrame() {
  return detail::SchedulerAwaiter{[](Scheduler& s, Scheduler::Callback cb, CancellationToken t) {
    return s.NextFrame(std::move(cb), std::move(t));
  }};
}

detail::SchedulerAwaiter WaitUntil(std::function<bool()> predicate) {
  return detail::SchedulerAwaiter{
      [predicate = std::move(predicate)](Scheduler& s, Scheduler::Callback cb, CancellationToken t) {
        return s.WaitUntil(predicate, std::move(cb), std::move(t));
      }};
}

Task<> DelayFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  // Awaiting in turn costs no extra time, since the tasks already run side by side.
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

namespace {
Task<> SignalWhenDone(Task<> task, CompletionSource<int> cs, int index) {
  try {
    // A failed or cancelled task also counts as finished, so its exception is dropped here.
    co_await task;
  } catch (...) {
  }
  cs.TrySetResult(index);
}
}  // namespace

Task<int> WhenAny(std::vector<Task<>> tasks) {
  CompletionSource<int> cs;
  // Tasks already done signal inside this loop, so the lowest such index wins; later signals find
  // the source completed and change nothing.
  for (int i = 0; i < static_cast<int>(tasks.size()); ++i) SignalWhenDone(std::move(tasks[i]), cs, i).Forget();
  co_return co_await cs;
}

}  // namespace engine
