#pragma once
#include <vector>

#include "core/board/GameBoard.h"
#include "engine/core/Math.h"

namespace zolt {

class BlockCell;

// One placement's result, copied to each subscriber.
struct PlacingPayload {
  int numClusterFilled = 0;
  int numBlockCleared = 0;
  int numResidue = 0;
  engine::Vec2 boardCenter;
  engine::Vec2 blockCenter;
  engine::Vec2Int pivot;
  int shapeSize = 0;
  int colorIdx = 0;
  std::vector<BlockCell*> blockCellsCleared;  // each cell once

  // Where a placement's effects appear, as a board ratio (0 at the left and at the
  // bottom row): the board centre for two or more lines, the line's centre for
  // one, else the pivot cell.
  static engine::Vec2 BlockCenterRatio(const ClusterList& clusters, engine::Vec2Int pivot, int rows, int cols);
  static engine::Vec2 CellRatio(engine::Vec2 cell, int rows, int cols);

  // The counts and cells of a commit; the caller fills the centres it converts
  // to viewport positions.
  static PlacingPayload FromCommit(const ClusterList& clusters, int residue, engine::Vec2Int pivot, int shapeSize,
                                   int colorIdx);
};

}  // namespace zolt
