#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine::detail {

// The subscriber list behind subjects, reactive properties and events.
// Delivery walks the list as it stood when it began: a subscriber added meanwhile
// waits for the next delivery, one disposed before its turn is skipped. Slots are
// only unlinked once no delivery is running, so notifying allocates nothing and a
// callback may dispose anything, itself included, or destroy the list's owner.
template <typename... Args>
class ObserverList : public std::enable_shared_from_this<ObserverList<Args...>> {
 public:
  using NextFn = std::function<void(Args...)>;
  using DoneFn = std::function<void()>;

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;
  virtual ~ObserverList() = default;

  Subscription Add(NextFn next, DoneFn done = {}) {
    if (dead_) return {};
    if (completed_) {
      if (done) done();
      return {};
    }
    auto slot = std::make_shared<Slot>();
    slot->next_ = std::move(next);
    slot->done_ = std::move(done);
    slot->owner_ = this->weak_from_this();
    slots_.push_back(slot);
    return Subscription(std::move(slot));
  }

  template <typename... U>
  void Notify(U&&... args) {
    if (dead_ || completed_) return;
    auto keepAlive = this->shared_from_this();  // a callback may destroy the owner
    Delivery d(*this);
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
      Slot* s = slots_[i].get();
      if (!s->disposed_) s->next_(args...);
    }
  }

  // Completes every subscriber in order; later subscribers are completed at once.
  void Complete() {
    if (dead_ || completed_) return;
    completed_ = true;
    auto keepAlive = this->shared_from_this();
    Delivery d(*this);
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
      Slot* s = slots_[i].get();
      if (s->disposed_) continue;
      s->disposed_ = true;
      if (s->done_) s->done_();
    }
    for (auto& s : slots_) s->disposed_ = true;
    dirty_ = true;
  }

  // The owner is gone: end every subscription silently.
  void Kill() {
    if (dead_) return;
    dead_ = true;
    for (auto& s : slots_) s->disposed_ = true;
    dirty_ = true;
    if (depth_ == 0) Compact();
  }

  bool HasObservers() const {
    for (auto& s : slots_)
      if (!s->disposed_) return true;
    return false;
  }
  bool IsCompleted() const { return completed_; }
  bool IsDead() const { return dead_; }

 private:
  class Slot final : public Disposable {
   public:
    void Dispose() override {
      if (disposed_) return;
      disposed_ = true;
      // Only touch the list while it still exists; holding it keeps it alive while
      // released callbacks drop what they captured.
      if (auto owner = owner_.lock()) {
        owner->dirty_ = true;
        if (owner->depth_ == 0) owner->Compact();
      } else {
        Release();
      }
    }
    bool IsDisposed() const override { return disposed_; }

   private:
    friend class ObserverList;
    void Release() {
      // Destroying the callbacks may dispose other subscriptions: move them out first.
      auto next = std::move(next_);
      auto done = std::move(done_);
      next_ = nullptr;
      done_ = nullptr;
    }
    NextFn next_;
    DoneFn done_;
    std::weak_ptr<ObserverList> owner_;
    bool disposed_ = false;
  };

  struct Delivery {
    explicit Delivery(ObserverList& l) : list(l) { ++list.depth_; }
    ~Delivery() {
      if (--list.depth_ == 0 && list.dirty_) list.Compact();
    }
    ObserverList& list;
  };

  void Compact() {
    dirty_ = false;
    std::vector<std::shared_ptr<Slot>> gone;
    for (auto& s : slots_)
      if (s->disposed_) gone.push_back(s);
    if (gone.empty()) return;
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return s->disposed_; });
    for (auto& s : gone) {
      s->owner_.reset();
      s->Release();
    }
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  int depth_ = 0;
  bool dirty_ = false;
  bool completed_ = false;
  bool dead_ = false;
};

}  // namespace engine::detail
