/*
 * Walks the cells of a row or column to answer whether it is full, which blocks it holds and where
 * its middle lies.
 */
#include "core/board/BlockCellCluster.h"

#include <algorithm>

#include "core/board/BlockCell.h"
#include "core/board/GameBoard.h"

namespace zolt {

void BlockCellCluster::Add(BlockCell& cell) { _blockCells.push_back(&cell); }

bool BlockCellCluster::IsFilled() const {
  for (BlockCell* c : _blockCells)
    if (!c->IsFilled() && !_gameBoard->IsBufferKey(c->Coords)) return false;
  return true;
}

std::vector<BlockCell*> BlockCellCluster::GetFilledCells() const {
  std::vector<BlockCell*> out;
  for (BlockCell* c : _blockCells)
    if (c->IsFilled()) out.push_back(c);
  return out;
}

engine::Vec2 BlockCellCluster::Center() const {
  if (!_center) {
    engine::Vec2 sum;
    for (BlockCell* c : _blockCells) sum += engine::Vec2(static_cast<float>(c->Coords.x), static_cast<float>(c->Coords.y));
    // Cells must all be added before the first call, since the stored mean is not recomputed.
    // Columns 0 to 7 of row 2 give (3.5, 2).
    _center = _blockCells.empty() ? engine::Vec2() : sum / static_cast<float>(_blockCells.size());
  }
  return *_center;
}

std::vector<BlockCell*> BlockCellCluster::GetEveryCells(const std::vector<BlockCellCluster*>& clusters) {
  std::vector<BlockCell*> out;
  // A cell where a row and a column cross is met twice; the failed second insert keeps it out.
  std::unordered_set<BlockCell*> seen;
  for (BlockCellCluster* cl : clusters)
    for (BlockCell* c : cl->BlockCells())
      if (seen.insert(c).second) out.push_back(c);
  return out;
}

}  // namespace zolt
