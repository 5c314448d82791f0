#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// A rescue that may save a game that cannot go on.
class GameOverInterrupter : public engine::Component {
 public:
  virtual bool ShouldInterrupt() = 0;
  // True when the game was saved.
  virtual engine::Task<bool> Interrupt() = 0;
};

}  // namespace zolt
