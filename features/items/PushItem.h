#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zolt {

class BlockManager;
class BlockObject;
class GameBoardObject;

// Packs every block on the board against one edge, like gravity. Nothing in the
// game binds it to a control yet.
class PushItem : public engine::Component {
 public:
  static constexpr int kRecheckDelayMs = 200;

  // One move of one block, in board coordinates (x column, y row).
  struct BlockTransporter {
    BlockObject* Block = nullptr;
    engine::Vec2Int Src;
    engine::Vec2Int Dst;
    std::string ToString() const;
  };
  // Which cells hold a block, indexed [x][y].
  using Snapshot = std::vector<std::vector<bool>>;
  // Below 0 when the first block is handled before the second.
  using BlockComparer = std::function<int(const BlockObject&, const BlockObject&)>;
  using TransporterGenerator = std::function<std::vector<BlockTransporter>(const std::vector<BlockObject*>&, Snapshot&)>;

  enum class Direction { Down, Up, Left, Right };

  PushItem(GameBoardObject& gameBoardObject, BlockManager& blockManager);

  // Each starts one push and returns at once; the lines are re-checked after a short delay.
  void PushDown() { Push(Direction::Down); }
  void PushUp() { Push(Direction::Up); }
  void PushLeft() { Push(Direction::Left); }
  void PushRight() { Push(Direction::Right); }
  void Push(Direction direction);

  // The moves a push would make on the board as it stands now.
  std::vector<BlockTransporter> PlanMoves(Direction direction) const;

 private:
  std::vector<BlockObject*> SortedBlocks(const BlockComparer& comparer) const;
  Snapshot TakeSnapshot() const;
  engine::Task<> RecheckLater();

  GameBoardObject* _gameBoardObject;
  BlockManager* _blockManager;
};

}  // namespace zolt
