#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/ObserverList.h"
#include "engine/reactive/Subscription.h"

namespace engine {

// A multicast event: handlers run synchronously in subscription order. A handler
// added during an invocation first runs at the next one; one removed before its
// turn is not called (its owner may be gone). A throwing handler ends the
// invocation. Destroying the event ends its subscriptions; their handles stay safe.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : list_(std::make_shared<detail::ObserverList<Args...>>()) {}
  ~Event() {
    if (list_) list_->Kill();
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      if (list_) list_->Kill();
      list_ = std::move(other.list_);
    }
    return *this;
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    if (!list_ || !handler) return {};
    return list_->Add(std::move(handler));
  }

  template <typename... U>
    requires std::is_invocable_v<Handler&, U&...>
  void Invoke(U&&... args) {
    if (list_) list_->Notify(args...);
  }

  bool HasSubscribers() const { return list_ && list_->HasObservers(); }
  // Ends every subscription (the handles stay safe to dispose).
  void Clear() {
    if (!list_) return;
    list_->Kill();
    list_ = std::make_shared<detail::ObserverList<Args...>>();
  }

 private:
  std::shared_ptr<detail::ObserverList<Args...>> list_;
};

}  // namespace engine
