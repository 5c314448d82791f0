#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/save/nrbf/SaveDict.h"

namespace Korvi::Save {

// A saveable's state copied cheaply at save time, turned into its dictionary
// later on the save worker. Build must give exactly what the owner's
// GetSaveData would have given at capture time, and read nothing but the
// capture: it may run on the worker and, for a load of a pending write, on the
// main thread, at the same time.
class ISaveCapture {
 public:
  virtual ~ISaveCapture() = default;
  virtual SaveDict Build() const = 0;
};

namespace detail {
template <class BuildFn>
class LambdaSaveCapture final : public ISaveCapture {
 public:
  explicit LambdaSaveCapture(BuildFn build) : build_(std::move(build)) {}
  SaveDict Build() const override { return build_(); }

 private:
  BuildFn build_;
};
}  // namespace detail

// A capture from a lambda that owns its copied state, e.g.
//   MakeSaveCapture([cells = CopyCells()] { return BuildDict(cells); })
template <class BuildFn>
std::shared_ptr<const ISaveCapture> MakeSaveCapture(BuildFn build) {
  static_assert(std::is_invocable_r_v<SaveDict, const BuildFn&>, "the builder is called as const");
  return std::make_shared<const detail::LambdaSaveCapture<BuildFn>>(std::move(build));
}

}  // namespace Korvi::Save
