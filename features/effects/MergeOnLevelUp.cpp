/*
 * Turns the level reported by the last level-up into a batch of block moves. The subscription made
 * in Initialize stores the level and raises the step's flag. Process then rebuilds a table of
 * blocks and their filled neighbour cells, and draws from it until level - 1 moves are asked for
 * or the table runs out. Each draw takes the picked block and the links back to it out of the
 * table, and an entry left without cells goes too, so a later draw finds at least one cell to
 * choose.
 */
#include "features/effects/MergeOnLevelUp.h"

#include <algorithm>

#include "core/board/BlockCell.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/scoring/InGameLevelController.h"

namespace zolt {

void MergeOnLevelUp::Initialize() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  // Without an environment both pointers stay null, and Process then finishes without moving a
  // block.
  if (!env) return;
  _blockManager = &env->Get<BlockManager>();
  _gameBoardObject = &env->Get<GameBoardObject>();
  _levelUp = env->Get<InGameLevelController>().LevelUp.Subscribe([this](int32_t level, int32_t) {
    _shouldProcess = true;
    _level = level;
  });
}

void MergeOnLevelUp::OnDestroy() { _levelUp.Dispose(); }

void MergeOnLevelUp::MoveBlock(BlockObject& block, BlockCell& cell) { block.MoveToAnotherCell(cell); }

MergeOnLevelUp::NeighborTable::iterator MergeOnLevelUp::Find(engine::Vec2Int coords) {
  return std::find_if(_blockNeighbors.begin(), _blockNeighbors.end(), [&](const auto& e) { return e.first == coords; });
}

void MergeOnLevelUp::PickBlocksWithNeighbor() {
  static constexpr engine::Vec2Int kOffsets[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
  for (BlockObject* block : _blockManager->BlockObjectsOnBoard()) {
    const engine::Vec2Int c = block->CoordsOnBoard;
    for (engine::Vec2Int d : kOffsets) {
      const engine::Vec2Int n{c.x + d.x, c.y + d.y};
      if (n.x < 0 || n.x >= GameBoard::COL || n.y < 0 || n.y >= GameBoard::ROW) continue;
      BlockCell* cell = _gameBoardObject->GetBlockCellObject(n);
      if (!cell || !cell->IsFilled()) continue;
      // The entry is made at the first filled neighbour, so a block standing alone never enters
      // the table.
      auto it = Find(c);
      if (it == _blockNeighbors.end()) {
        _blockNeighbors.push_back({c, BlockNeighbor{block, {}}});
        it = std::prev(_blockNeighbors.end());
      }
      it->second.neighborCells.push_back(cell);
    }
  }
}

engine::Task<bool> MergeOnLevelUp::Process() {
  _blockNeighbors.clear();
  if (_blockManager && _gameBoardObject) {
    PickBlocksWithNeighbor();
    // Level 3 asks for at most two moves; levels 0 and 1 ask for none.
    for (int i = 0; i < _level - 1 && !_blockNeighbors.empty(); ++i) {
      const auto picked = static_cast<size_t>(_random.Range(0, static_cast<int>(_blockNeighbors.size())));
      const engine::Vec2Int pickedCoords = _blockNeighbors[picked].first;
      // A copy, because the erasures below shift the vector while this neighbour list is still
      // being walked.
      BlockNeighbor entry = _blockNeighbors[picked].second;
      BlockCell* target =
          entry.neighborCells[static_cast<size_t>(_random.Range(0, static_cast<int>(entry.neighborCells.size())))];
      MoveBlock(*entry.block, *target);
      // Neither side of a pair is picked again through the other.
      for (BlockCell* neighbor : entry.neighborCells) {
        auto other = Find(neighbor->Coords);
        if (other == _blockNeighbors.end() || other->first == pickedCoords) continue;
        auto& cells = other->second.neighborCells;
        std::erase_if(cells, [&](BlockCell* c) { return c->Coords == pickedCoords; });
        if (cells.empty()) _blockNeighbors.erase(other);
      }
      // Looked up afresh: erasing other entries may have moved this one from its picked index.
      _blockNeighbors.erase(Find(pickedCoords));
    }
  }
  _shouldProcess = false;
  co_return true;
}

}  // namespace zolt
