#pragma once
#include "engine/async/Task.h"

namespace zolt {

class IGameInterrupter;

// A game's turn driver, registered in the game's registry under this type.
class IGamePlayPipeline {
 public:
  virtual ~IGamePlayPipeline() = default;
  // Starts (or restarts) the turns once the queued interrupters are done.
  virtual engine::Task<> StartProgress(bool isNewGame) = 0;
  virtual void ForceGameOver() = 0;
  // The interrupter must outlive its turn in the queue.
  virtual void EnqueueInterrupter(IGameInterrupter& interrupter) = 0;
};

}  // namespace zolt
