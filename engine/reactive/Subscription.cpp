/*
 * Implements the owning handle of a subscription around a shared node that does the real ending.
 * Binding to a component registers a destroy callback that also holds the node, and the kept
 * handle remembers that callback's id so that disposing first can take it back.
 */
#include "engine/reactive/Subscription.h"

#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {
class ActionDisposable final : public detail::Disposable {
 public:
  explicit ActionDisposable(std::function<void()> fn) : fn_(std::move(fn)) {}
  void Dispose() override {
    if (disposed_) return;
    disposed_ = true;
    // With the flag already set and fn_ emptied, a callback that disposes this node again returns
    // early, and its captures are freed when this call ends.
    auto fn = std::move(fn_);
    fn_ = nullptr;
    if (fn) fn();
  }
  bool IsDisposed() const override { return disposed_; }

 private:
  std::function<void()> fn_;
  bool disposed_ = false;
};
}  // namespace

int detail::DisposeWithComponent(Component& owner, std::shared_ptr<Disposable> node) {
  // Its destroy callbacks have already run: nothing would end the subscription later.
  if (owner.LifetimeToken().IsCancellationRequested()) {
    node->Dispose();
    return 0;
  }
  return owner.AddDestroyCallback([node = std::move(node)] { node->Dispose(); });
}

Subscription::Subscription(Subscription&& other) noexcept
    : node_(std::move(other.node_)),
      boundTo_(other.boundTo_),
      boundAlive_(std::move(other.boundAlive_)),
      boundId_(other.boundId_) {
  // Otherwise the moved-from handle's destructor would unregister the callback that this handle
  // now relies on.
  other.boundTo_ = nullptr;
  other.boundId_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    node_ = std::move(other.node_);
    boundTo_ = other.boundTo_;
    boundAlive_ = std::move(other.boundAlive_);
    boundId_ = other.boundId_;
    other.boundTo_ = nullptr;
    other.boundId_ = 0;
  }
  return *this;
}

Subscription Subscription::Create(std::function<void()> fn) {
  return Subscription(std::make_shared<ActionDisposable>(std::move(fn)));
}

void Subscription::Dispose() {
  Unbind();
  if (!node_) return;
  // Release our reference only after disposing: the node may be running its callback.
  auto node = std::move(node_);
  // node_ is empty before the callback runs, so a nested Dispose on this handle stops at the check
  // above.
  node_.reset();
  node->Dispose();
}

void Subscription::Unbind() {
  if (!boundTo_) return;
  // The token turns once the component is gone; then its callback list is gone too.
  if (!boundAlive_.IsCancellationRequested()) boundTo_->RemoveDestroyCallback(boundId_);
  boundTo_ = nullptr;
  boundId_ = 0;
  boundAlive_ = {};
}

void Subscription::AddTo(Component& owner) && {
  Unbind();
  if (!node_) return;
  if (node_->IsDisposed()) {
    node_.reset();
    return;
  }
  detail::DisposeWithComponent(owner, std::move(node_));
  node_.reset();
}

Subscription& Subscription::AddTo(Component& owner) & {
  // Rebinding replaces the earlier component; the handle is tied to one at a time.
  Unbind();
  if (!node_ || node_->IsDisposed()) return *this;
  int id = detail::DisposeWithComponent(owner, node_);
  // 0 means no callback was registered, so the handle is emptied instead of bound.
  if (id == 0) {
    Dispose();
    return *this;
  }
  boundTo_ = &owner;
  boundAlive_ = owner.LifetimeToken();
  boundId_ = id;
  return *this;
}

void Subscription::AddTo(CompositeSubscription& bag) && { bag.Add(std::move(*this)); }

}  // namespace engine
