#pragma once
// Operators that wait on the main-thread clock; included by Observable.h. They use
// the same time sources as Timer, so they run on the engine's virtual clock and stay
// silent without a running engine.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/reactive/Observable.h"

namespace engine {

namespace detail {

// What every timed operator keeps: the downstream observer, the upstream
// subscription and a flag that, once set, keeps anything from reaching downstream.
// Callbacks hold it weakly; the operator's subscription is its only owner, so
// dropping that subscription frees it and cancels its timers with it.
template <typename T>
struct TimedStateBase {
  Observer<T> down;
  Subscription upstream;
  bool ended = false;
  int firing = 0;

  void Emit(const T& v) {
    if (ended) return;
    ++firing;
    struct Reset {
      TimedStateBase& s;
      ~Reset() {
        if (--s.firing == 0 && s.ended) s.down = {};
      }
    } reset{*this};
    down.onNext(v);
  }
  // Ends the operator; completes downstream when asked to.
  void End(bool complete) {
    if (ended) return;
    ended = true;
    auto completed = std::move(down.onCompleted);
    down.onCompleted = nullptr;
    if (firing == 0) down = {};
    upstream.Dispose();
    if (complete && completed) completed();
  }
};

template <typename State>
class TimedStateDisposable final : public Disposable {
 public:
  explicit TimedStateDisposable(std::shared_ptr<State> st) : st_(std::move(st)) {}
  ~TimedStateDisposable() override { Dispose(); }
  void Dispose() override {
    if (!st_) return;
    auto st = std::move(st_);
    st_.reset();
    st->Stop();
  }
  bool IsDisposed() const override { return !st_ || st_->ended; }

 private:
  std::shared_ptr<State> st_;
};

// Subscribes st to src and returns the subscription that owns st. State provides
// OnNext(v), OnCompleted() and Stop() (end without completion, timers included).
template <typename State, typename T>
Subscription SubscribeTimed(const Observable<T>& src, std::shared_ptr<State> st) {
  std::weak_ptr<State> w = st;
  Subscription up = src.SubscribeObserver({[w](const T& v) {
                                             if (auto s = w.lock(); s && !s->ended) s->OnNext(v);
                                           },
                                           [w] {
                                             if (auto s = w.lock(); s && !s->ended) s->OnCompleted();
                                           }});
  if (st->ended) return {};  // finished while subscribing
  st->upstream = std::move(up);
  return Subscription(std::make_shared<TimedStateDisposable<State>>(std::move(st)));
}

template <typename T>
struct ThrottleState final : TimedStateBase<T>, std::enable_shared_from_this<ThrottleState<T>> {
  double seconds = 0;
  TimeKind kind = TimeKind::Scaled;
  std::optional<T> latest;
  Subscription timer;

  void OnNext(const T& v) {
    latest = v;
    // A new value restarts the wait.
    timer = Observable<>::Timer(seconds, kind).Subscribe([w = this->weak_from_this()](int64_t) {
      auto s = w.lock();
      if (!s || s->ended || !s->latest) return;
      T v = std::move(*s->latest);
      s->latest.reset();
      s->Emit(v);
    });
  }
  // The value still waiting goes out before the completion.
  void OnCompleted() {
    timer.Dispose();
    if (latest) {
      T v = std::move(*latest);
      latest.reset();
      this->Emit(v);
    }
    this->End(true);
  }
  void Stop() {
    timer.Dispose();
    this->End(false);
  }
};

template <typename T>
struct ThrottleFirstState final : TimedStateBase<T>, std::enable_shared_from_this<ThrottleFirstState<T>> {
  double seconds = 0;
  TimeKind kind = TimeKind::Scaled;
  bool gated = false;
  Subscription timer;

  void OnNext(const T& v) {
    if (gated) return;
    gated = true;
    timer = Observable<>::Timer(seconds, kind).Subscribe([w = this->weak_from_this()](int64_t) {
      if (auto s = w.lock()) s->gated = false;
    });
    this->Emit(v);
  }
  void OnCompleted() {
    timer.Dispose();
    this->End(true);
  }
  void Stop() {
    timer.Dispose();
    this->End(false);
  }
};

template <typename T>
struct DelayState final : TimedStateBase<T>, std::enable_shared_from_this<DelayState<T>> {
  double seconds = 0;
  TimeKind kind = TimeKind::Scaled;
  // One timer per value in flight; equal deadlines fire in the order they were made.
  std::map<uint64_t, Subscription> pending;
  uint64_t nextId = 0;
  bool upstreamDone = false;

  void OnNext(const T& v) {
    const uint64_t id = nextId++;
    auto sub = Observable<>::Timer(seconds, kind).Subscribe([w = this->weak_from_this(), id, v](int64_t) {
      auto s = w.lock();
      if (!s || s->ended) return;
      s->pending.erase(id);
      s->Emit(v);
      if (!s->ended && s->upstreamDone && s->pending.empty()) s->End(true);
    });
    if (!sub.IsDisposed()) pending.emplace(id, std::move(sub));
  }
  // The completion follows the last value, shifted like it.
  void OnCompleted() {
    upstreamDone = true;
    if (pending.empty()) this->End(true);
  }
  void Stop() {
    auto p = std::move(pending);
    pending.clear();
    this->End(false);
  }
};

template <typename T>
struct SampleFrameState final : TimedStateBase<T>, std::enable_shared_from_this<SampleFrameState<T>> {
  std::optional<T> latest;
  bool upstreamDone = false;
  Subscription frames;

  void Start() {
    frames = Observable<>::EveryUpdate().Subscribe([w = this->weak_from_this()](int64_t) {
      if (auto s = w.lock(); s && !s->ended) s->OnFrame();
    });
  }
  void OnNext(const T& v) { latest = v; }
  void OnFrame() {
    if (latest) {
      T v = std::move(*latest);
      latest.reset();
      this->Emit(v);
    }
    if (!this->ended && upstreamDone) Stop(true);
  }
  // The last value still goes out at the next frame, then the completion.
  void OnCompleted() {
    upstreamDone = true;
    if (!latest) Stop(true);
  }
  void Stop(bool complete = false) {
    frames.Dispose();
    this->End(complete);
  }
};

}  // namespace detail

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::Throttle(double seconds, TimeKind kind) const {
  return Observable<T>::Create([src = Self().AsObservable(), seconds, kind](Observer<T> o) -> Subscription {
    auto st = std::make_shared<detail::ThrottleState<T>>();
    st->down = std::move(o);
    st->seconds = seconds;
    st->kind = kind;
    return detail::SubscribeTimed(src, std::move(st));
  });
}

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::ThrottleFirst(double seconds, TimeKind kind) const {
  return Observable<T>::Create([src = Self().AsObservable(), seconds, kind](Observer<T> o) -> Subscription {
    auto st = std::make_shared<detail::ThrottleFirstState<T>>();
    st->down = std::move(o);
    st->seconds = seconds;
    st->kind = kind;
    return detail::SubscribeTimed(src, std::move(st));
  });
}

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::Delay(double seconds, TimeKind kind) const {
  return Observable<T>::Create([src = Self().AsObservable(), seconds, kind](Observer<T> o) -> Subscription {
    auto st = std::make_shared<detail::DelayState<T>>();
    st->down = std::move(o);
    st->seconds = seconds;
    st->kind = kind;
    return detail::SubscribeTimed(src, std::move(st));
  });
}

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::SampleFrame() const {
  return Observable<T>::Create([src = Self().AsObservable()](Observer<T> o) -> Subscription {
    auto st = std::make_shared<detail::SampleFrameState<T>>();
    st->down = std::move(o);
    st->Start();
    return detail::SubscribeTimed(src, std::move(st));
  });
}

}  // namespace engine
