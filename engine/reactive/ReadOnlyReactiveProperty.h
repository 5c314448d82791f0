#pragma once
#include <memory>
#include <type_traits>

#include "engine/reactive/ReactiveProperty.h"

namespace engine {

// A read-only view of a ReactiveProperty: the current value and its stream; cheap to
// copy. Once the property is destroyed the view keeps its last value and new
// subscriptions get nothing.
template <typename T>
class ReadOnlyReactiveProperty : public ObservableOps<ReadOnlyReactiveProperty<T>, T> {
 public:
  ReadOnlyReactiveProperty() = default;

  // An unbound view reads as T{}.
  const T& Value() const {
    if (state_) return state_->value;
    static_assert(std::is_default_constructible_v<T>, "an unbound view needs a default value");
    static const T none{};
    return none;
  }
  bool HasObservers() const { return state_ && state_->HasObservers(); }
  Observable<T> AsObservable() const { return state_ ? Observable<T>(state_) : Observable<T>(); }
  operator Observable<T>() const { return AsObservable(); }

 private:
  friend class ReactiveProperty<T>;
  explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::PropertyState<T>> state_;
};

template <typename T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::AsReadOnly() const {
  return ReadOnlyReactiveProperty<T>(state_);
}
template <typename T>
ReactiveProperty<T>::operator ReadOnlyReactiveProperty<T>() const {
  return AsReadOnly();
}

}  // namespace engine
