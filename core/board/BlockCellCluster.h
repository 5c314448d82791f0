#pragma once
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/board/BoardBits.h"
#include "engine/core/Math.h"

namespace zolt {

class BlockCell;
class GameBoard;

// One row (left to right) or one column (top to bottom).
class BlockCellCluster {
 public:
  explicit BlockCellCluster(GameBoard& board, int index) : _gameBoard(&board), index_(index) {}

  const std::vector<BlockCell*>& BlockCells() const { return _blockCells; }
  void Add(BlockCell& cell);

  // Every cell holds a block or lies under the buffered shape (an empty cluster
  // counts as filled).
  bool IsFilled() const;
  std::vector<BlockCell*> GetFilledCells() const;
  // The mean of the cells' coordinates, computed once.
  engine::Vec2 Center() const;
  int Index() const { return index_; }

  // The union of the clusters' cells, each once, in the order first met.
  static std::vector<BlockCell*> GetEveryCells(const std::vector<BlockCellCluster*>& clusters);

 private:
  std::vector<BlockCell*> _blockCells;
  GameBoard* _gameBoard;
  mutable std::optional<engine::Vec2> _center;
  int index_;  // place in the board's cluster list
};

}  // namespace zolt
