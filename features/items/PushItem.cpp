/*
 * Computes where each block lands when the board is packed toward one edge, then carries out those
 * moves. Blocks are sorted so that the one nearest the target edge comes first, and a fill map
 * copied from the board is updated move by move, so the plan is complete before a block is
 * touched. Push executes the plan in that same order and then starts a delayed check for full
 * lines.
 */
#include "features/items/PushItem.h"

#include <fmt/format.h>

#include "core/board/BlockCell.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "engine/async/Awaiters.h"

namespace zolt {

namespace {

using Direction = PushItem::Direction;
using engine::Vec2Int;

// The sign of the difference decides the order: for Down, blocks at y 7 and y 2 give 2 - 7 = -5,
// so the one at 7 goes first. The bottom edge is therefore the highest y.
PushItem::BlockComparer ComparerOf(Direction d) {
  switch (d) {
    case Direction::Down:
      return [](const BlockObject& a, const BlockObject& b) { return b.CoordsOnBoard.y - a.CoordsOnBoard.y; };
    case Direction::Up:
      return [](const BlockObject& a, const BlockObject& b) { return a.CoordsOnBoard.y - b.CoordsOnBoard.y; };
    case Direction::Left:
      return [](const BlockObject& a, const BlockObject& b) { return a.CoordsOnBoard.x - b.CoordsOnBoard.x; };
    case Direction::Right:
      return [](const BlockObject& a, const BlockObject& b) { return b.CoordsOnBoard.x - a.CoordsOnBoard.x; };
  }
  return {};
}

// Scans from the edge toward the block and stops before the block's own cell.
PushItem::TransporterGenerator GeneratorOf(Direction d, int cols, int rows) {
  // Captures by value because the function is returned and runs after these parameters are gone.
  return [d, cols, rows](const std::vector<BlockObject*>& blocks, PushItem::Snapshot& filled) {
    auto empty = [&](Vec2Int c) { return !filled[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; };
    std::vector<PushItem::BlockTransporter> moves;
    for (BlockObject* block : blocks) {
      const Vec2Int src = block->CoordsOnBoard;
      // Coordinates outside the board would index past the fill map.
      if (src.x < 0 || src.x >= cols || src.y < 0 || src.y >= rows) continue;
      std::optional<Vec2Int> dst;
      switch (d) {
        case Direction::Down:
          for (int y = rows - 1; y > src.y && !dst; --y)
            if (empty({src.x, y})) dst = Vec2Int{src.x, y};
          break;
        case Direction::Up:
          for (int y = 0; y < src.y && !dst; ++y)
            if (empty({src.x, y})) dst = Vec2Int{src.x, y};
          break;
        case Direction::Left:
          for (int x = 0; x < src.x && !dst; ++x)
            if (empty({x, src.y})) dst = Vec2Int{x, src.y};
          break;
        case Direction::Right:
          for (int x = cols - 1; x > src.x && !dst; --x)
            if (empty({x, src.y})) dst = Vec2Int{x, src.y};
          break;
      }
      if (!dst) continue;
      // Updating the map lets the blocks behind see the change. With 8 rows, Down, and blocks at y
      // 5 and y 3 in one column, 5 goes to 7, then 3 finds 7 taken and goes to 6.
      filled[static_cast<size_t>(dst->x)][static_cast<size_t>(dst->y)] = true;
      filled[static_cast<size_t>(src.x)][static_cast<size_t>(src.y)] = false;
      moves.push_back({block, src, *dst});
    }
    return moves;
  };
}

}  // namespace

std::string PushItem::BlockTransporter::ToString() const {
  return fmt::format("Transport Block from ({}, {}) to ({}, {})", Src.x, Src.y, Dst.x, Dst.y);
}

PushItem::PushItem(GameBoardObject& gameBoardObject, BlockManager& blockManager)
    : _gameBoardObject(&gameBoardObject), _blockManager(&blockManager) {}

std::vector<BlockObject*> PushItem::SortedBlocks(const BlockComparer& comparer) const {
  std::vector<BlockObject*> sorted;
  for (BlockObject* block : _blockManager->BlockObjectsOnBoard()) {
    // Insertion sort that steps past equal blocks, so ties keep the manager's order.
    auto at = sorted.begin();
    while (at != sorted.end() && comparer(*block, **at) >= 0) ++at;
    sorted.insert(at, block);
  }
  return sorted;
}

PushItem::Snapshot PushItem::TakeSnapshot() const {
  const int cols = _gameBoardObject->Col(), rows = _gameBoardObject->Row();
  Snapshot filled(static_cast<size_t>(cols), std::vector<bool>(static_cast<size_t>(rows), false));
  for (int x = 0; x < cols; ++x)
    for (int y = 0; y < rows; ++y)
      if (const BlockCell* cell = _gameBoardObject->GetBlockCellObject(x, y); cell && cell->IsFilled())
        filled[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
  return filled;
}

std::vector<PushItem::BlockTransporter> PushItem::PlanMoves(Direction direction) const {
  const std::vector<BlockObject*> sorted = SortedBlocks(ComparerOf(direction));
  Snapshot snapshot = TakeSnapshot();
  return GeneratorOf(direction, _gameBoardObject->Col(), _gameBoardObject->Row())(sorted, snapshot);
}

void PushItem::Push(Direction direction) {
  // Plan order matters here: with 8 rows, Down, and blocks at y 6 and y 5, the second one moves
  // into the cell the first has just left.
  for (const BlockTransporter& move : PlanMoves(direction))
    if (BlockCell* cell = _gameBoardObject->GetBlockCellObject(move.Dst)) move.Block->MoveToAnotherCell(*cell);
  RecheckLater().Forget();
}

engine::Task<> PushItem::RecheckLater() {
  // Bound to the component's lifetime before the wait, because the line after the wait reads a
  // member.
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(kRecheckDelayMs);
  _gameBoardObject->Board().ForceCheckClustersFilled();
}

}  // namespace zolt
