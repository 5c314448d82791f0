#pragma once
#include "engine/async/Task.h"

namespace zolt {

// A step awaited before a game's first turn (the first-game tutorial, a mission).
class IGameInterrupter {
 public:
  virtual ~IGameInterrupter() = default;
  virtual engine::Task<> Interrupt() = 0;
};

}  // namespace zolt
