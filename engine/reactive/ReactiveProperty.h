#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

template <typename T>
class ReadOnlyReactiveProperty;

namespace detail {
template <typename T>
class PropertyState final : public ObserverList<const T&>, public Source<T> {
 public:
  explicit PropertyState(T v) : value(std::move(v)) {}
  // A new subscriber gets the current value at once, then every change.
  Subscription Subscribe(Observer<T> o) override {
    if (this->IsDead()) return {};
    const T current = value;  // the handler may change the property
    o.onNext(current);
    return this->Add(std::move(o.onNext), std::move(o.onCompleted));
  }
  T value;
};
}  // namespace detail

// A value that tells its subscribers when it changes. Setting an equal value
// (operator==; NaN equals NaN) does nothing; SetValueAndForceNotify always tells.
// Derived classes customise how a value is kept by overriding StoreValue (stored
// records persist there); it runs before subscribers are told.
template <typename T>
class ReactiveProperty : public ObservableOps<ReactiveProperty<T>, T> {
 public:
  ReactiveProperty() requires std::is_default_constructible_v<T> : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : state_(std::make_shared<detail::PropertyState<T>>(std::move(initial))) {}
  virtual ~ReactiveProperty() {
    if (state_) state_->Kill();
  }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }

  void SetValue(const T& v) {
    if (detail::ValueEquals(state_->value, v)) return;
    SetValueAndForceNotify(v);
  }
  void SetValueAndForceNotify(const T& v) {
    auto keep = state_;  // a subscriber may destroy this property
    StoreValue(v);
    // Each subscriber sees the value of this change even if an earlier one sets another.
    const T sent = keep->value;
    keep->Notify(sent);
  }

  bool HasObservers() const { return state_->HasObservers(); }

  Observable<T> AsObservable() const { return Observable<T>(state_); }
  operator Observable<T>() const { return AsObservable(); }
  ReadOnlyReactiveProperty<T> AsReadOnly() const;
  operator ReadOnlyReactiveProperty<T>() const;

 protected:
  virtual void StoreValue(const T& v) { state_->value = v; }

 private:
  std::shared_ptr<detail::PropertyState<T>> state_;
};

}  // namespace engine

#include "engine/reactive/ReadOnlyReactiveProperty.h"
