#pragma once
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine {

// A bag of subscriptions that end together: on Dispose, on destruction, or with a
// component (AddTo). Clear ends the current ones and keeps the bag usable; after
// Dispose, anything added is ended at once.
class CompositeSubscription {
 public:
  CompositeSubscription();
  ~CompositeSubscription() = default;
  CompositeSubscription(CompositeSubscription&&) noexcept = default;
  CompositeSubscription& operator=(CompositeSubscription&&) noexcept = default;
  CompositeSubscription(const CompositeSubscription&) = delete;
  CompositeSubscription& operator=(const CompositeSubscription&) = delete;

  void Add(Subscription s);
  void Clear();
  void Dispose() { self_.Dispose(); }
  bool IsDisposed() const { return self_.IsDisposed(); }
  // Subscriptions held that have not ended yet.
  size_t Count() const;

  CompositeSubscription& AddTo(Component& owner) {
    self_.AddTo(owner);
    return *this;
  }

 private:
  struct Node;
  std::shared_ptr<Node> node_;
  Subscription self_;  // disposes node_
};

}  // namespace engine
