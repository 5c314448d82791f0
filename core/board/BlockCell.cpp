/*
 * Fills a cell and empties it again when its block is first removed, telling the attached board of
 * both changes.
 */
#include "core/board/BlockCell.h"

#include "core/board/GameBoard.h"

namespace zolt {

void BlockCell::SetBlock(IBoardBlock* block) {
  _block = block;
  if (board_) board_->OnCellChanged(*this);
}

void BlockCell::Put(IBoardBlock* block) {
  removed_.Dispose();
  SetBlock(block);
  if (!block) return;
  removed_ = block->OnFirstRemoved([this, block] {
    if (_block == block) SetBlock(nullptr);
  });
  block->PlaceOnBoard(Coords, transform());
}

}  // namespace zolt
