#include "engine/reactive/CompositeSubscription.h"

#include <algorithm>

namespace engine {

struct CompositeSubscription::Node final : detail::Disposable {
  std::vector<Subscription> items;
  bool disposed = false;

  void Dispose() override {
    if (disposed) return;
    disposed = true;
    Clear();
  }
  bool IsDisposed() const override { return disposed; }
  void Clear() {
    // Ending one may add to or clear this bag again: work on a detached list.
    auto items2 = std::move(items);
    items.clear();
    for (auto& s : items2) s.Dispose();
  }
};

CompositeSubscription::CompositeSubscription() : node_(std::make_shared<Node>()), self_(node_) {}

void CompositeSubscription::Add(Subscription s) {
  if (!node_ || node_->disposed) {
    s.Dispose();
    return;
  }
  if (s.IsDisposed()) return;
  auto& items = node_->items;
  // Drop the ones that ended on their own (Take, First, completion) now and then.
  if (items.size() >= 8 && (items.size() & (items.size() - 1)) == 0)
    std::erase_if(items, [](const Subscription& x) { return x.IsDisposed(); });
  items.push_back(std::move(s));
}

void CompositeSubscription::Clear() {
  if (node_) node_->Clear();
}

size_t CompositeSubscription::Count() const {
  if (!node_) return 0;
  return static_cast<size_t>(
      std::count_if(node_->items.begin(), node_->items.end(), [](const Subscription& x) { return !x.IsDisposed(); }));
}

}  // namespace engine
