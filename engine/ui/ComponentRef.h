#pragma once
#include "engine/async/Cancellation.h"
#include "engine/scene/Component.h"

namespace engine {

// A non-owning link to a component that reads as null once the component is
// destroyed (UI parts point at each other across the tree: targets, contents, groups).
template <typename T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) { Reset(c); }  // NOLINT: implicit from a pointer is the point
  void Reset(T* c = nullptr) {
    ptr_ = c;
    token_ = c ? static_cast<const Component*>(c)->LifetimeToken() : CancellationToken{};
  }
  T* get() const { return ptr_ && !token_.IsCancellationRequested() && !ptr_->IsDestroyed() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  CancellationToken token_;
};

}  // namespace engine
