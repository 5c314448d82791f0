#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// One piece of the board's bookkeeping run after each turn; answers whether the
// game goes on.
class StepProcessor : public engine::Component {
 public:
  bool ShouldProcess() const { return _shouldProcess; }
  virtual void Initialize() {}
  // True: the game goes on; false: it ends.
  virtual engine::Task<bool> Process() = 0;

 protected:
  bool _shouldProcess = false;
};

}  // namespace zolt
