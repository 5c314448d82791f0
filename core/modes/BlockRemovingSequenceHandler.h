#pragma once
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "framework/pool/ObjectPoolNonMB.h"

namespace zolt {

class BlockObject;

// Runs one removed block's sequence at a time: wait its stagger, announce it, play
// the removal animation, then give the block back to its manager and itself back
// to its pool.
class BlockRemovingSequenceHandler {
 public:
  static constexpr float kRemoveAnimationSeconds = 0.75f;
  static constexpr int kAfterAnimationMs = 1000;

  using Pool = Korvi::ObjectPoolNonMB<BlockRemovingSequenceHandler*>;

  explicit BlockRemovingSequenceHandler(Pool& pool) : _pool(&pool) {}

  // ownerAlive: the pool owner's lifetime; the sequence stops when it ends.
  void StartRemovingSequence(BlockObject& block, int delayMs, engine::CancellationToken ownerAlive);

 private:
  engine::Task<> Run(BlockObject* block, int delayMs, engine::CancellationToken ownerAlive);

  Pool* _pool;
};

}  // namespace zolt
