#pragma once
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

namespace detail {
template <typename T>
class SubjectState final : public ObserverList<const T&>, public Source<T> {
 public:
  Subscription Subscribe(Observer<T> o) override { return this->Add(std::move(o.onNext), std::move(o.onCompleted)); }
};
}  // namespace detail

// A hot stream the owner pushes values into. Subscribers are told synchronously, in
// subscription order. Destroying the subject ends its subscriptions silently; their
// handles stay safe to dispose.
template <typename T>
class Subject : public ObservableOps<Subject<T>, T> {
 public:
  Subject() : state_(std::make_shared<detail::SubjectState<T>>()) {}
  ~Subject() {
    if (state_) state_->Kill();
  }
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&& other) noexcept {
    if (this != &other) {
      if (state_) state_->Kill();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    if (state_) state_->Notify(value);
  }
  // Completes every subscriber; later values are ignored and later subscribers are
  // completed at once.
  void OnCompleted() {
    if (state_) state_->Complete();
  }
  bool HasObservers() const { return state_ && state_->HasObservers(); }

  Observable<T> AsObservable() const { return Observable<T>(state_); }
  operator Observable<T>() const { return AsObservable(); }

 private:
  std::shared_ptr<detail::SubjectState<T>> state_;
};

// A stream without payload: OnNext() emits Unit.
template <>
class Subject<void> : public Subject<Unit> {
 public:
  using Subject<Unit>::OnNext;
  void OnNext() { Subject<Unit>::OnNext(Unit{}); }
};

}  // namespace engine
