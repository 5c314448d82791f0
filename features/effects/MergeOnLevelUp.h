#pragma once
#include <utility>
#include <vector>

#include "core/modes/StepProcessor.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/reactive/Subscription.h"

namespace zolt {

class BlockCell;
class BlockManager;
class BlockObject;
class GameBoardObject;

// After a level-up, pairs level - 1 random blocks with an occupied neighbouring cell
// and asks each picked block to move into it.
class MergeOnLevelUp : public StepProcessor {
 public:
  struct BlockNeighbor {
    BlockObject* block = nullptr;
    std::vector<BlockCell*> neighborCells;
  };

  void Initialize() override;
  engine::Task<bool> Process() override;

  int Level() const { return _level; }

 protected:
  void OnDestroy() override;
  // The move itself; a seam for tests.
  virtual void MoveBlock(BlockObject& block, BlockCell& cell);

 private:
  using NeighborTable = std::vector<std::pair<engine::Vec2Int, BlockNeighbor>>;

  void PickBlocksWithNeighbor();
  NeighborTable::iterator Find(engine::Vec2Int coords);

  GameBoardObject* _gameBoardObject = nullptr;
  BlockManager* _blockManager = nullptr;
  int32_t _level = 0;
  // In the order the blocks were found (the random pick indexes into it).
  NeighborTable _blockNeighbors;
  engine::Subscription _levelUp;
  // Its own generator: the picks must not shift the game's seeded deals.
  engine::Random _random;
};

}  // namespace zolt
