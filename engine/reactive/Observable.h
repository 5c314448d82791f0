#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"

namespace engine {

template <typename T = Unit>
class Observable;

template <typename T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;  // may be empty
};

namespace detail {

template <typename T>
struct Source {
  virtual ~Source() = default;
  virtual Subscription Subscribe(Observer<T> observer) = 0;
};

template <typename T, typename F>
class LambdaSource final : public Source<T> {
 public:
  explicit LambdaSource(F f) : f_(std::move(f)) {}
  Subscription Subscribe(Observer<T> observer) override { return f_(std::move(observer)); }

 private:
  F f_;
};

// Lets a handler of a payload-free stream be written without the Unit parameter.
template <typename T, typename F>
std::function<void(const T&)> WrapNext(F&& f) {
  if constexpr (std::is_invocable_v<F&, const T&>) {
    return std::function<void(const T&)>(std::forward<F>(f));
  } else {
    static_assert(std::is_invocable_v<F&>, "handler must take the value, or nothing");
    return [g = std::forward<F>(f)](const T&) mutable { g(); };
  }
}

// Equality for change detection: operator==, except that NaN equals NaN (a NaN
// stored twice is no change).
template <typename T>
bool ValueEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (a != a && b != b);
  } else {
    return a == b;
  }
}

}  // namespace detail

// Fluent operators shared by every stream type (Observable, Subject, ReactiveProperty,
// ReadOnlyReactiveProperty); each works on the stream's AsObservable().
template <typename Derived, typename T>
class ObservableOps {
 public:
  using value_type = T;

  // Keep the result: the subscription ends when it is destroyed.
  template <typename F>
  [[nodiscard]] Subscription Subscribe(F&& onNext) const {
    return Self().AsObservable().SubscribeObserver({detail::WrapNext<T>(std::forward<F>(onNext)), {}});
  }
  template <typename F, typename G>
  [[nodiscard]] Subscription Subscribe(F&& onNext, G&& onCompleted) const {
    return Self().AsObservable().SubscribeObserver(
        {detail::WrapNext<T>(std::forward<F>(onNext)), std::function<void()>(std::forward<G>(onCompleted))});
  }

  template <typename P>
  Observable<T> Where(P predicate) const;
  template <typename F>
  auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
  Observable<T> Skip(int count) const;
  // Passes the first count values, then completes and ends its upstream subscription.
  Observable<T> Take(int count) const;
  Observable<T> First() const { return Take(1); }
  Observable<T> DistinctUntilChanged() const;
  Observable<Unit> AsUnitObservable() const;
  // Once both have delivered a value: selector(latest of this, latest of other) on
  // every value of either.
  template <typename S, typename F>
  auto CombineLatest(const S& other, F selector) const;

  // Timed operators (TimeOperators.h) on the running engine's main-thread clock.
  // Debounce: the last value, once `seconds` passed without a new one; a value still
  // waiting when the source completes goes out before the completion.
  Observable<T> Throttle(double seconds, TimeKind kind = TimeKind::Scaled) const;
  // The first value, then nothing for `seconds`; then the next value opens a new gate.
  Observable<T> ThrottleFirst(double seconds, TimeKind kind = TimeKind::Scaled) const;
  // Every value (and the completion) `seconds` later, in order.
  Observable<T> Delay(double seconds, TimeKind kind = TimeKind::Scaled) const;
  template <typename Rep, typename Period>
  Observable<T> Throttle(std::chrono::duration<Rep, Period> d, TimeKind kind = TimeKind::Scaled) const {
    return Throttle(std::chrono::duration<double>(d).count(), kind);
  }
  template <typename Rep, typename Period>
  Observable<T> ThrottleFirst(std::chrono::duration<Rep, Period> d, TimeKind kind = TimeKind::Scaled) const {
    return ThrottleFirst(std::chrono::duration<double>(d).count(), kind);
  }
  template <typename Rep, typename Period>
  Observable<T> Delay(std::chrono::duration<Rep, Period> d, TimeKind kind = TimeKind::Scaled) const {
    return Delay(std::chrono::duration<double>(d).count(), kind);
  }
  // The latest value once per frame (with EveryUpdate, after the updates), only in
  // frames in which a new value arrived.
  Observable<T> SampleFrame() const;

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

// A type-erased stream of T; copying shares the source. A default one never emits.
template <typename T>
class Observable : public ObservableOps<Observable<T>, T> {
 public:
  Observable() = default;
  explicit Observable(std::shared_ptr<detail::Source<T>> source) : source_(std::move(source)) {}

  // fn(Observer<T>) -> Subscription runs once per subscriber.
  template <typename F>
  static Observable Create(F fn) {
    return Observable(std::make_shared<detail::LambdaSource<T, F>>(std::move(fn)));
  }

  [[nodiscard]] Subscription SubscribeObserver(Observer<T> observer) const {
    // Held locally: a handler called during subscription may reassign this stream.
    auto source = source_;
    if (!source) return {};
    return source->Subscribe(std::move(observer));
  }
  const Observable& AsObservable() const { return *this; }

  // Main-thread time sources on the running engine's scheduler (Observable<>::Timer).
  // Each subscription starts its own clock; disposing it, or the engine shutting
  // down, stops it without completion.
  // One value (0) after due, then completion.
  static Observable<int64_t> Timer(double dueSeconds, TimeKind kind = TimeKind::Scaled);
  template <typename Rep, typename Period>
  static Observable<int64_t> Timer(std::chrono::duration<Rep, Period> due, TimeKind kind = TimeKind::Scaled) {
    return Timer(std::chrono::duration<double>(due).count(), kind);
  }
  // 0, 1, 2, ... every period (the first after one period), at most one per frame.
  static Observable<int64_t> Interval(double periodSeconds, TimeKind kind = TimeKind::Scaled);
  template <typename Rep, typename Period>
  static Observable<int64_t> Interval(std::chrono::duration<Rep, Period> period, TimeKind kind = TimeKind::Scaled) {
    return Interval(std::chrono::duration<double>(period).count(), kind);
  }
  // The frame count, once every frame after the updates.
  static Observable<int64_t> EveryUpdate();

 private:
  std::shared_ptr<detail::Source<T>> source_;
};

namespace detail {
Observable<int64_t> MakeTimer(int64_t dueMicros, int64_t periodMicros, TimeKind kind);
Observable<int64_t> MakeEveryUpdate();
int64_t SecondsToMicros(double seconds);
}  // namespace detail

template <typename T>
Observable<int64_t> Observable<T>::Timer(double dueSeconds, TimeKind kind) {
  return detail::MakeTimer(detail::SecondsToMicros(dueSeconds), -1, kind);
}
template <typename T>
Observable<int64_t> Observable<T>::Interval(double periodSeconds, TimeKind kind) {
  const int64_t p = detail::SecondsToMicros(periodSeconds);
  return detail::MakeTimer(p, p, kind);
}
template <typename T>
Observable<int64_t> Observable<T>::EveryUpdate() {
  return detail::MakeEveryUpdate();
}

template <typename S>
auto ToObservable(const S& s) {
  return Observable<typename S::value_type>(s.AsObservable());
}

// ---- operators ----

template <typename D, typename T>
template <typename P>
Observable<T> ObservableOps<D, T>::Where(P predicate) const {
  return Observable<T>::Create([src = Self().AsObservable(), predicate](Observer<T> o) {
    return src.SubscribeObserver(
        {[next = std::move(o.onNext), predicate](const T& v) mutable {
           if (predicate(v)) next(v);
         },
         std::move(o.onCompleted)});
  });
}

template <typename D, typename T>
template <typename F>
auto ObservableOps<D, T>::Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
  using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
  return Observable<R>::Create([src = Self().AsObservable(), selector](Observer<R> o) {
    return src.SubscribeObserver({[next = std::move(o.onNext), selector](const T& v) mutable { next(selector(v)); },
                                  std::move(o.onCompleted)});
  });
}

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::Skip(int count) const {
  return Observable<T>::Create([src = Self().AsObservable(), count](Observer<T> o) {
    return src.SubscribeObserver({[next = std::move(o.onNext), left = count](const T& v) mutable {
                                    if (left > 0) {
                                      --left;
                                      return;
                                    }
                                    next(v);
                                  },
                                  std::move(o.onCompleted)});
  });
}

namespace detail {
template <typename T>
struct TakeState {
  Observer<T> down;
  int left = 0;
  bool done = false;
  std::weak_ptr<Disposable> upstream;  // weak: the caller's handle owns it

  void Finish() {
    if (done) return;
    done = true;
    auto completed = std::move(down.onCompleted);
    if (completed) completed();
    if (auto up = upstream.lock()) up->Dispose();
  }
};
}  // namespace detail

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::Take(int count) const {
  return Observable<T>::Create([src = Self().AsObservable(), count](Observer<T> o) -> Subscription {
    if (count <= 0) {
      if (o.onCompleted) o.onCompleted();
      return {};
    }
    auto st = std::make_shared<detail::TakeState<T>>();
    st->down = std::move(o);
    st->left = count;
    Subscription up = src.SubscribeObserver({[st](const T& v) {
                                               if (st->done) return;
                                               --st->left;
                                               st->down.onNext(v);
                                               if (st->left <= 0) st->Finish();
                                             },
                                             [st] {
                                               if (st->done) return;
                                               st->Finish();
                                             }});
    // A source that emits on subscribe (a reactive property) may have finished already.
    if (st->done) {
      up.Dispose();
      return {};
    }
    st->upstream = detail::SubscriptionAccess::Node(up);
    return up;
  });
}

template <typename D, typename T>
Observable<T> ObservableOps<D, T>::DistinctUntilChanged() const {
  return Observable<T>::Create([src = Self().AsObservable()](Observer<T> o) {
    return src.SubscribeObserver({[next = std::move(o.onNext), last = std::optional<T>()](const T& v) mutable {
                                    if (last && detail::ValueEquals(*last, v)) return;
                                    last = v;
                                    next(v);
                                  },
                                  std::move(o.onCompleted)});
  });
}

template <typename D, typename T>
Observable<Unit> ObservableOps<D, T>::AsUnitObservable() const {
  return Select([](const T&) { return Unit{}; });
}

}  // namespace engine

#include "engine/reactive/Combine.h"
#include "engine/reactive/TimeOperators.h"
