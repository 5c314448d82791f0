#pragma once
#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"

namespace engine {

class Component;
class CompositeSubscription;

namespace detail {
// Something a subscription can end. Dispose is idempotent.
struct Disposable {
  virtual ~Disposable() = default;
  virtual void Dispose() = 0;
  virtual bool IsDisposed() const = 0;
};
struct SubscriptionAccess;
}  // namespace detail

// Owning handle of one subscription: it ends when disposed or destroyed. Safe to
// dispose after its source is gone, and from inside its own callback.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Disposable> node) : node_(std::move(node)) {}
  ~Subscription() { Dispose(); }
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // A subscription that runs fn once when disposed.
  static Subscription Create(std::function<void()> fn);

  void Dispose();
  // True once disposed, or when the source has ended it (completion), or empty.
  bool IsDisposed() const { return !node_ || node_->IsDisposed(); }

  // Ends the subscription when the component is destroyed. On a temporary the
  // component becomes its only owner; on a kept handle both can end it, whichever
  // comes first.
  void AddTo(Component& owner) &&;
  Subscription& AddTo(Component& owner) &;
  // Hands the subscription to a bag.
  void AddTo(CompositeSubscription& bag) &&;

 private:
  friend struct detail::SubscriptionAccess;
  void Unbind();

  std::shared_ptr<detail::Disposable> node_;
  // Set by AddTo on a kept handle, so that disposing first unregisters the callback.
  Component* boundTo_ = nullptr;
  CancellationToken boundAlive_;
  int boundId_ = 0;
};

namespace detail {
struct SubscriptionAccess {
  static std::weak_ptr<Disposable> Node(const Subscription& s) { return s.node_; }
};
// Disposes node when the component is destroyed (at once when it already is);
// returns the callback id, 0 when none was registered.
int DisposeWithComponent(Component& owner, std::shared_ptr<Disposable> node);
}  // namespace detail

}  // namespace engine
