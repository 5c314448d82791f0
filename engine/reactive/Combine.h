#pragma once
// Combining operators; included by Observable.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/reactive/Observable.h"

namespace engine {

namespace detail {
// Ends several upstream subscriptions together.
class GroupDisposable final : public Disposable {
 public:
  void Add(Subscription s) { items_.push_back(std::move(s)); }
  void Dispose() override {
    if (disposed_) return;
    disposed_ = true;
    auto items = std::move(items_);
    items_.clear();
    for (auto& s : items) s.Dispose();
  }
  bool IsDisposed() const override { return disposed_; }

 private:
  std::vector<Subscription> items_;
  bool disposed_ = false;
};

template <typename A, typename B, typename F, typename R>
struct CombineState {
  std::optional<A> a;
  std::optional<B> b;
  F selector;
  Observer<R> down;
  int completed = 0;

  explicit CombineState(F f) : selector(std::move(f)) {}
  void Emit() {
    if (a && b) down.onNext(selector(*a, *b));
  }
  void Complete() {
    if (++completed == 2 && down.onCompleted) down.onCompleted();
  }
};
}  // namespace detail

// Once both have delivered a value: selector(latest a, latest b) on every value of
// either (so two reactive properties give one value at subscription, then one per change).
template <typename SA, typename SB, typename F>
auto CombineLatest(const SA& sa, const SB& sb, F selector) {
  using A = typename SA::value_type;
  using B = typename SB::value_type;
  using R = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
  return Observable<R>::Create(
      [a = ToObservable(sa), b = ToObservable(sb), selector](Observer<R> o) -> Subscription {
        auto st = std::make_shared<detail::CombineState<A, B, F, R>>(selector);
        st->down = std::move(o);
        auto group = std::make_shared<detail::GroupDisposable>();
        group->Add(a.SubscribeObserver({[st](const A& v) {
                                          st->a = v;
                                          st->Emit();
                                        },
                                        [st] { st->Complete(); }}));
        group->Add(b.SubscribeObserver({[st](const B& v) {
                                          st->b = v;
                                          st->Emit();
                                        },
                                        [st] { st->Complete(); }}));
        return Subscription(std::move(group));
      });
}

template <typename D, typename T>
template <typename S, typename F>
auto ObservableOps<D, T>::CombineLatest(const S& other, F selector) const {
  return engine::CombineLatest(Self().AsObservable(), other, std::move(selector));
}

// The latest value of every input, in input order: first once each input has
// delivered a value, then again on every value of any of them. Completes when all
// inputs have completed (at once for no inputs).
template <typename T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
  return Observable<std::vector<T>>::Create([sources = std::move(sources)](Observer<std::vector<T>> o) -> Subscription {
    struct State {
      Observer<std::vector<T>> down;
      std::vector<std::optional<T>> latest;
      size_t missing = 0;
      size_t completed = 0;
    };
    auto st = std::make_shared<State>();
    st->down = std::move(o);
    st->latest.resize(sources.size());
    st->missing = sources.size();
    if (sources.empty()) {
      if (st->down.onCompleted) st->down.onCompleted();
      return {};
    }
    auto group = std::make_shared<detail::GroupDisposable>();
    for (size_t i = 0; i < sources.size(); ++i) {
      group->Add(sources[i].SubscribeObserver({[st, i](const T& v) {
                                                 if (!st->latest[i]) --st->missing;
                                                 st->latest[i] = v;
                                                 if (st->missing > 0) return;
                                                 std::vector<T> values;
                                                 values.reserve(st->latest.size());
                                                 for (const auto& x : st->latest) values.push_back(*x);
                                                 st->down.onNext(values);
                                               },
                                               [st] {
                                                 if (++st->completed == st->latest.size() && st->down.onCompleted)
                                                   st->down.onCompleted();
                                               }}));
    }
    return Subscription(std::move(group));
  });
}

// The OR of the latest values, once every input has delivered one; again on every
// value of any of them.
Observable<bool> CombineLatestValuesAreAnyTrue(std::vector<Observable<bool>> sources);

// Every value of every input, as it comes; completes when all inputs have completed.
template <typename T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return Observable<T>::Create([sources = std::move(sources)](Observer<T> o) -> Subscription {
    struct State {
      Observer<T> down;
      size_t left = 0;
    };
    auto st = std::make_shared<State>();
    st->down = std::move(o);
    st->left = sources.size();
    if (st->left == 0) {
      if (st->down.onCompleted) st->down.onCompleted();
      return {};
    }
    auto group = std::make_shared<detail::GroupDisposable>();
    for (const auto& s : sources)
      group->Add(s.SubscribeObserver({[st](const T& v) { st->down.onNext(v); },
                                      [st] {
                                        if (--st->left == 0 && st->down.onCompleted) st->down.onCompleted();
                                      }}));
    return Subscription(std::move(group));
  });
}

template <typename S, typename... More>
auto Merge(const S& first, const More&... more) {
  using T = typename S::value_type;
  return Merge(std::vector<Observable<T>>{ToObservable(first), Observable<T>(ToObservable(more))...});
}

}  // namespace engine
