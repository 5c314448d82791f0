#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {
struct VoidResult {};

template <typename T>
struct SourceState {
  using Stored = std::conditional_t<std::is_void_v<T>, VoidResult, T>;
  std::optional<Stored> value;
  std::exception_ptr exception;
  bool canceled = false;
  bool done = false;
  std::vector<std::coroutine_handle<>> waiters;

  ~SourceState() {
    // Nobody can complete this any more: release the waiters by cancelling them,
    // so that their frames unwind instead of leaking.
    if (!done && !waiters.empty()) {
      done = true;
      canceled = true;
      auto w = std::move(waiters);
      for (auto h : w) detail::ResumeHandle(h);
    }
  }
};
}  // namespace detail

// One-shot completion source. Completing it resumes every awaiter at once, inside
// the completing call, in the order they started waiting; awaiting a completed
// source continues without waiting. Copies share one state.
template <typename T = void>
class CompletionSource {
  using State = detail::SourceState<T>;

 public:
  CompletionSource() : s_(std::make_shared<State>()) {}

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (s_->done) return false;
    s_->value.emplace(std::move(value));
    return Finish();
  }
  template <typename U = T>
    requires std::is_void_v<U>
  bool TrySetResult() {
    if (s_->done) return false;
    s_->value.emplace();
    return Finish();
  }
  bool TrySetException(std::exception_ptr e) {
    if (s_->done) return false;
    s_->exception = std::move(e);
    return Finish();
  }
  bool TrySetCanceled() {
    if (s_->done) return false;
    s_->canceled = true;
    return Finish();
  }

  bool IsCompleted() const { return s_->done; }
  bool IsCanceled() const { return s_->done && s_->canceled; }

  // Holds the state weakly: a waiter must not keep alive the source it waits on,
  // or an abandoned source would never release it.
  struct Awaiter {
    std::weak_ptr<State> w;
    bool await_ready() const noexcept {
      auto s = w.lock();
      return !s || s->done;
    }
    void await_suspend(std::coroutine_handle<> h) { w.lock()->waiters.push_back(h); }
    decltype(auto) await_resume() const {
      auto s = w.lock();
      if (!s || s->canceled) throw TaskCanceled{};
      if (s->exception) std::rethrow_exception(s->exception);
      if constexpr (!std::is_void_v<T>) return T(*s->value);
    }
  };
  Awaiter operator co_await() const noexcept { return Awaiter{s_}; }

  // A task that finishes when the source does.
  Task<T> AsTask() const {
    Awaiter awaiter{s_};
    if constexpr (std::is_void_v<T>)
      co_await awaiter;
    else
      co_return co_await awaiter;
  }

 private:
  bool Finish() {
    s_->done = true;
    // Keep the state alive while resumed code runs; it may drop the last copy.
    auto keep = s_;
    auto waiters = std::move(keep->waiters);
    keep->waiters.clear();
    for (auto h : waiters) detail::ResumeHandle(h);
    return true;
  }
  std::shared_ptr<State> s_;
};

}  // namespace engine
