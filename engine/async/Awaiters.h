#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace engine {

namespace detail {
Scheduler& CurrentScheduler();

// Shared by the scheduler's callback and the awaiting frame.
struct WaitSlot {
  bool canceled = false;
};

struct SchedulerAwaiter {
  std::function<Scheduler::Id(Scheduler&, Scheduler::Callback, CancellationToken)> registerFn;
  std::shared_ptr<WaitSlot> slot = std::make_shared<WaitSlot>();
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    registerFn(CurrentScheduler(),
               [slot = slot, h](bool canceled) {
                 slot->canceled = canceled;
                 ResumeHandle(h);
               },
               SuspendingToken());
  }
  void await_resume() const {
    if (slot->canceled) throw TaskCanceled{};
  }
};
}  // namespace detail

enum class DelayType { Scaled, Unscaled };

// Waits ms milliseconds of game time (scaled by the time scale) or of real time.
detail::SchedulerAwaiter Delay(int ms, DelayType type = DelayType::Scaled);
detail::SchedulerAwaiter DelaySeconds(double seconds, DelayType type = DelayType::Scaled);
// Resumes in the next frame, after that frame's updates.
detail::SchedulerAwaiter NextFrame();
// Checks the predicate once per frame, after the updates.
detail::SchedulerAwaiter WaitUntil(std::function<bool()> predicate);
// Waits the given number of frames.
Task<> DelayFrames(int frames);

// Waits for every task; rethrows the first exception once all are done.
Task<> WhenAll(std::vector<Task<>> tasks);
// Finishes when the first task finishes; gives its index. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <typename... Ts>
Task<> WhenAll(Ts&&... tasks) {
  std::vector<Task<>> v;
  (v.push_back(std::forward<Ts>(tasks)), ...);
  return WhenAll(std::move(v));
}

template <typename... Ts>
Task<int> WhenAny(Ts&&... tasks) {
  std::vector<Task<>> v;
  (v.push_back(std::forward<Ts>(tasks)), ...);
  return WhenAny(std::move(v));
}

}  // namespace engine
