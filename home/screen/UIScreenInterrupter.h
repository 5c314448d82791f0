#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// One step of a screen's interrupt queue: something waiting to be shown to the
// player when the screen opens.
class UIScreenInterrupter : public engine::Component {
 public:
  static constexpr int kDefaultDelayMs = 500;

  // The wait before the step runs once it was found due.
  int delayMs = kDefaultDelayMs;

  // Is the step due now.
  virtual bool ShouldInterrupt() = 0;
  // The step itself; the queue awaits it to its end.
  virtual engine::Task<> Interrupt() = 0;
};

}  // namespace zolt
