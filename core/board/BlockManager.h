#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/board/BlockObject.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"

namespace zolt {

// The block pool of a board: blocks are made from the template when the pool is
// empty, handed out, and taken back when their user returns them. It also keeps
// the set of blocks on the board.
class BlockManager : public engine::Component {
 public:
  explicit BlockManager(engine::Prefab blockTemplate);
  ~BlockManager() override;

  // Registers the manager in the game's registry.
  void Initialize();
  BlockObject& GetBlockObject(engine::Transform& parent);
  void RetrieveBlockObject(BlockObject& block);

  // In the order the blocks arrived on the board.
  const std::vector<BlockObject*>& BlockObjectsOnBoard() const { return _blockObjectsOnBoard; }
  int BlockOnBoardCount() const { return static_cast<int>(_blockObjectsOnBoard.size()); }
  // Blocks made so far (the pool never shrinks).
  int CreatedCount() const { return static_cast<int>(known_.size()); }
  size_t IdleCount() { return Pool().IdleCount(); }

 private:
  Korvi::ObjectPool<BlockObject>& Pool();
  void Track(BlockObject& block);
  void Forget(BlockObject& block);

  engine::Prefab _template;
  std::optional<Korvi::ObjectPool<BlockObject>> _blockObjectPool;
  std::vector<BlockObject*> _blockObjectsOnBoard;
  // Each block's lifelong on-board subscription, and the one-use subscriptions of
  // its current use.
  struct Known {
    engine::Subscription onBoard;
    engine::CompositeSubscription use;
    int destroyCallback = 0;
  };
  std::unordered_map<BlockObject*, std::unique_ptr<Known>> known_;
};

}  // namespace zolt
