/*
 * Mirrors the board's shape and cluster buffers onto cells and blocks. Each update undoes the
 * marks it made last time, rebuilds its list from the buffer and marks again, so the two lists
 * record what has to be undone.
 */
#include "core/placing/GameBoardBufferVisualizer.h"

#include <algorithm>

#include "core/board/BlockCell.h"
#include "core/board/BlockCellCluster.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/placing/ShapePlacerInput.h"

namespace zolt {

namespace {
void AddOnce(std::vector<BlockCell*>& set, BlockCell* cell) {
  if (cell && std::find(set.begin(), set.end(), cell) == set.end()) set.push_back(cell);
}
}  // namespace

void GameBoardBufferVisualizer::Initialize(GameBoard& board) {
  // Dropping the old subscriptions lets Initialize run again without doubled handlers.
  subscriptions_.Clear();
  _gameBoard = &board;
  subscriptions_.Add(board.ShapeBufferUpdated().Subscribe([this](engine::Unit) { OnShapeBufferUpdated(); }));
  subscriptions_.Add(board.ClusterBufferUpdated().Subscribe([this](const ClusterList&) { OnClusterBufferUpdated(); }));
}

void GameBoardBufferVisualizer::OnShapeBufferUpdated() {
  // Undo comes first: a cell in both the old and the new buffer would otherwise end unshaded.
  for (BlockCell* c : _currentShapeBuffer) c->SetBuffered(false);
  _currentShapeBuffer.clear();
  for (const auto& [key, block] : _gameBoard->ShapeBuffer()) AddOnce(_currentShapeBuffer, _gameBoard->GetBlockCell(key));
  for (BlockCell* c : _currentShapeBuffer) c->SetBuffered(true);
}

void GameBoardBufferVisualizer::OnClusterBufferUpdated() {
  // A cell may have lost its block since it was listed; the cast then gives null and the cell is
  // skipped.
  for (BlockCell* c : _currentReadyToClearBuffer)
    if (auto* b = dynamic_cast<BlockObject*>(c->Block())) b->SetReadyToClear(false, 0);
  _currentReadyToClearBuffer.clear();
  // A cell shared by two crossing clusters is listed once.
  for (BlockCellCluster* cluster : _gameBoard->ClusterFillingBuffer())
    for (BlockCell* c : cluster->BlockCells()) AddOnce(_currentReadyToClearBuffer, c);
  const std::optional<int> dragged =
      _shapePlacerInput ? _shapePlacerInput->CurrentShapeObjectColorIdx() : std::optional<int>{};
  for (BlockCell* c : _currentReadyToClearBuffer)
    if (auto* b = dynamic_cast<BlockObject*>(c->Block()))
      // With no shape dragged (a forced check) each block previews in its own colour.
      b->SetReadyToClear(true, dragged.value_or(b->BlockColorIndex().Value()));
}

}  // namespace zolt
