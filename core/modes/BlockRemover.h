#pragma once
#include <memory>
#include <set>
#include <vector>

#include "core/modes/BlockRemovingSequenceHandler.h"
#include "core/modes/StepProcessor.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace zolt {

class BlockCell;
class BlockObject;
class ShapePlacingHandler;
struct PlacingPayload;

// The line remover: after a placement that filled rows or columns it takes their
// blocks away, each once, with removal sequences staggered by distance from the
// placed shape's pivot. It never ends the game.
class BlockRemover : public StepProcessor {
 public:
  // Cells per second of the stagger.
  static constexpr float kStaggerCellsPerSecond = 15;

  ~BlockRemover() override;

  // Registers the remover and follows the registry's placing handler.
  void Initialize() override;
  // Completes without waiting for the animations.
  engine::Task<bool> Process() override;
  // Removes every given block at once (counters whatever their count), staggered
  // from a random source cell.
  void ForceRemoveAllBlocks(const std::vector<BlockObject*>& blocks);

  // The stagger of a block at cell from source, in milliseconds.
  static int StaggerDelayMs(engine::Vec2Int source, engine::Vec2Int cell);
  // Sequence handlers made so far (the pool never shrinks).
  size_t HandlerCount() const { return handlers_.size(); }
  size_t IdleHandlerCount() const { return _sequenceHandlerPool ? _sequenceHandlerPool->IdleCount() : 0; }

 private:
  void OnPlacingDone(const PlacingPayload& payload);
  void StartSequence(BlockObject& block, engine::Vec2Int source);

  ShapePlacingHandler* _shapePlacingHandler = nullptr;
  std::vector<BlockCell*> _blockCellsToRemove;
  engine::Vec2Int _pivot;
  int _blockColorIdx = 0;
  std::unique_ptr<BlockRemovingSequenceHandler::Pool> _sequenceHandlerPool;
  std::vector<std::unique_ptr<BlockRemovingSequenceHandler>> handlers_;
  engine::Subscription placingSub_;
};

}  // namespace zolt
