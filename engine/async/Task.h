#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Cancellation.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// Reports an exception that no awaiter will ever see.
void ReportUnobservedException(std::exception_ptr e);

// The cancellation token of the task that is suspending right now, so that engine
// awaitables (timers, frame waits) can drop a wait whose task was cancelled.
CancellationToken& SuspendingToken();

// Resumes a suspended coroutine. A task that finishes inside it hands its awaiter
// to this loop instead of resuming it on top of the stack, so long chains of
// completions run flat whatever the compiler does with symmetric transfer.
void ResumeHandle(std::coroutine_handle<> h);
// The innermost ResumeHandle loop, or null outside of one.
struct ResumeLoop;
bool DeferToResumeLoop(std::coroutine_handle<> h);

struct BindTag {
  CancellationToken token;
};

template <typename A>
struct Checked;

class PromiseBase {
 public:
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      PromiseBase& p = h.promise();
      p.done_ = true;
      if (p.continuation_) {
        if (DeferToResumeLoop(p.continuation_)) return std::noop_coroutine();
        return p.continuation_;
      }
      if (p.detached_) {
        if (p.exception_ && !p.IsCancellation()) ReportUnobservedException(p.exception_);
        h.destroy();
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { exception_ = std::current_exception(); }

  // Every co_await inside a task goes through here: after resuming, a task whose
  // bound lifetime ended throws TaskCanceled instead of running more of its code.
  template <typename A>
  auto await_transform(A&& awaitable) noexcept {
    return Checked<A>{std::forward<A>(awaitable), this};
  }
  auto await_transform(BindTag tag) noexcept {
    token_ = tag.token;
    return std::suspend_never{};
  }

  bool IsCanceled() const { return token_.IsCancellationRequested(); }
  bool IsCancellation() const {
    if (!exception_) return false;
    try {
      std::rethrow_exception(exception_);
    } catch (const TaskCanceled&) {
      return true;
    } catch (...) {
      return false;
    }
  }

  std::coroutine_handle<> continuation_;
  std::exception_ptr exception_;
  CancellationToken token_;
  bool done_ = false;
  bool detached_ = false;
  bool observed_ = false;

};

template <typename A>
decltype(auto) GetAwaiter(A&& a) {
  if constexpr (requires { std::forward<A>(a).operator co_await(); })
    return std::forward<A>(a).operator co_await();
  else
    return std::forward<A>(a);
}

template <typename A>
struct Checked {
  using Inner = std::remove_cvref_t<decltype(GetAwaiter(std::declval<A>()))>;
  Checked(A&& a, PromiseBase* p) : inner(GetAwaiter(std::forward<A>(a))), promise(p) {}
  Inner inner;
  PromiseBase* promise;

  bool await_ready() { return promise->IsCanceled() || inner.await_ready(); }
  template <typename H>
  auto await_suspend(H h) {
    struct Restore {
      CancellationToken prev;
      ~Restore() { SuspendingToken() = prev; }
    } restore{SuspendingToken()};
    SuspendingToken() = promise->token_;
    return inner.await_suspend(h);
  }
  decltype(auto) await_resume() {
    if (promise->IsCanceled()) throw TaskCanceled{};
    return inner.await_resume();
  }
};

template <typename T>
class Promise : public PromiseBase {
 public:
  Task<T> get_return_object() noexcept;
  template <typename U>
  void return_value(U&& v) {
    value_.emplace(std::forward<U>(v));
  }
  T TakeResult() {
    observed_ = true;
    if (exception_) std::rethrow_exception(exception_);
    return std::move(*value_);
  }

 private:
  std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
 public:
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
  void TakeResult() {
    observed_ = true;
    if (exception_) std::rethrow_exception(exception_);
  }
};

}  // namespace detail

// A coroutine that starts at once (like an async method) and runs on the main
// thread. Dropping the Task object lets the work go on; an exception that nobody
// awaits is logged as an error. Awaiting a finished task continues at once.
template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  bool Valid() const { return static_cast<bool>(h_); }
  bool IsDone() const { return !h_ || h_.promise().done_; }
  bool IsFaulted() const { return h_ && h_.promise().done_ && h_.promise().exception_; }
  bool IsCanceled() const { return h_ && h_.promise().done_ && h_.promise().IsCancellation(); }

  // Lets the task run on without an owner.
  void Forget() { Release(); }

  // Result of a finished task (rethrows its exception).
  decltype(auto) Result() { return h_.promise().TakeResult(); }

  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.promise().done_; }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { h.promise().continuation_ = awaiting; }
    decltype(auto) await_resume() {
      if constexpr (std::is_void_v<T>) {
        if (h) h.promise().TakeResult();
      } else {
        return h.promise().TakeResult();
      }
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{h_}; }

 private:
  void Release() {
    if (!h_) return;
    auto& p = h_.promise();
    if (p.done_) {
      if (p.exception_ && !p.observed_ && !p.IsCancellation()) detail::ReportUnobservedException(p.exception_);
      h_.destroy();
    } else {
      p.detached_ = true;
    }
    h_ = {};
  }
  Handle h_;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// `co_await BindTo(token)` ties the running task to a lifetime: once the token is
// cancelled, the task stops at its next await (it throws TaskCanceled there).
inline detail::BindTag BindTo(CancellationToken token) { return detail::BindTag{std::move(token)}; }

// A finished task, for code paths that have nothing to wait for.
inline Task<> CompletedTask() { co_return; }
template <typename T>
Task<T> FromResult(T v) {
  co_return v;
}

}  // namespace engine
