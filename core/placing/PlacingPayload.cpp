/*
 * Builds a placement's result and turns board cells into ratios, with y flipped because row 0 is
 * the top row.
 */
#include "core/placing/PlacingPayload.h"

#include "core/board/BlockCellCluster.h"

namespace zolt {

engine::Vec2 PlacingPayload::CellRatio(engine::Vec2 cell, int rows, int cols) {
  // A one-cell side has no extent; keep it at 0 rather than divide by zero.
  const float w = cols > 1 ? static_cast<float>(cols - 1) : 1.0f;
  const float h = rows > 1 ? static_cast<float>(rows - 1) : 1.0f;
  // On an 8 by 8 board, cell (7, 7) gives (1, 0) and cell (0, 0) gives (0, 1).
  return {cell.x / w, (static_cast<float>(rows - 1) - cell.y) / h};
}

engine::Vec2 PlacingPayload::BlockCenterRatio(const ClusterList& clusters, engine::Vec2Int pivot, int rows, int cols) {
  if (clusters.size() >= 2) return {0.5f, 0.5f};
  if (clusters.size() == 1) return CellRatio(clusters[0]->Center(), rows, cols);
  return CellRatio({static_cast<float>(pivot.x), static_cast<float>(pivot.y)}, rows, cols);
}

PlacingPayload PlacingPayload::FromCommit(const ClusterList& clusters, int residue, engine::Vec2Int pivot,
                                          int shapeSize, int colorIdx) {
  PlacingPayload p;
  // Crossing lines share a cell, so a full row and column of 8 clear 15 blocks, not 16, with
  // numClusterFilled at 2.
  p.blockCellsCleared = BlockCellCluster::GetEveryCells(clusters);
  p.numClusterFilled = static_cast<int>(clusters.size());
  p.numBlockCleared = static_cast<int>(p.blockCellsCleared.size());
  p.numResidue = residue;
  p.pivot = pivot;
  p.shapeSize = shapeSize;
  p.colorIdx = colorIdx;
  return p;
}

}  // namespace zolt
