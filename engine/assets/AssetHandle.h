#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {
// One loaded (or loading) asset of the catalog, shared by every handle to its key.
struct AssetEntry {
  std::string key;
  std::type_index type = typeid(void);
  std::shared_ptr<void> asset;
  int refs = 0;
  bool done = false;
  bool failed = false;
  bool unloaded = false;
  uint64_t pendingTimer = 0;
  CompletionSource<> ready;
  std::vector<std::function<void()>> onDone;
};
// What one Load call returned: releasing it twice counts once.
struct AssetOp {
  std::shared_ptr<AssetEntry> entry;
  bool released = false;
};
void ReleaseAssetOp(AssetOp& op);
}  // namespace detail

// The result of Addressables::Load: copies refer to the same load, which counts once
// until Release. Result() is null until the load has succeeded and after release.
template <typename T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetOp> op) : op_(std::move(op)) {}

  bool IsValid() const { return op_ && !op_->released; }
  bool IsDone() const { return IsValid() && op_->entry->done; }
  AsyncOperationStatus Status() const {
    if (!IsDone()) return AsyncOperationStatus::None;
    return op_->entry->failed ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
  }
  const std::string& key() const {
    static const std::string none;
    return op_ ? op_->entry->key : none;
  }
  T* Result() const {
    if (!IsDone() || op_->entry->failed) return nullptr;
    return static_cast<T*>(op_->entry->asset.get());
  }
  std::shared_ptr<T> Shared() const {
    if (!IsDone() || op_->entry->failed) return nullptr;
    return std::static_pointer_cast<T>(op_->entry->asset);
  }

  // Runs fn once the load has finished (at once when it already has).
  void Completed(std::function<void(const AssetHandle&)> fn) const {
    if (!IsValid()) return;
    if (op_->entry->done) {
      fn(*this);
      return;
    }
    AssetHandle self = *this;
    op_->entry->onDone.push_back([self, fn = std::move(fn)] {
      if (self.IsValid()) fn(self);
    });
  }

  // Finishes with the asset (null on failure); throws TaskCanceled when the load is
  // released before it finished.
  Task<T*> Wait() const {
    if (!op_) co_return nullptr;
    auto op = op_;
    co_await op->entry->ready;
    co_return op->released || op->entry->failed ? nullptr : static_cast<T*>(op->entry->asset.get());
  }

  // Drops this load's count; the asset unloads when the last one goes.
  void Release() {
    if (op_) detail::ReleaseAssetOp(*op_);
  }

 private:
  std::shared_ptr<detail::AssetOp> op_;
};

}  // namespace engine
