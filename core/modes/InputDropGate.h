#pragma once
#include "core/modes/GamePlayPorts.h"
#include "core/placing/ShapePlacerInput.h"

namespace zolt {

// The drag input's drop gate as the turn loop sees it.
class InputDropGate : public IDropGate {
 public:
  explicit InputDropGate(ShapePlacerInput& input) : input_(input) {}
  void SetAcceptingDrops(bool accepting) override { input_.SetAcceptingDrops(accepting); }

 private:
  ShapePlacerInput& input_;
};

}  // namespace zolt
