#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/board/BlockCell.h"
#include "core/board/GameBoard.h"
#include "core/board/IBoardBlock.h"
#include "core/shapes/Shape.h"
#include "engine/core/Engine.h"
#include "engine/reactive/Subject.h"

namespace coretest {

// A block that reports its removal when told.
class FakeBlock : public zolt::IBoardBlock {
 public:
  engine::Subscription OnFirstRemoved(std::function<void()> fn) override {
    // First() ends the subscription after one note, so fn runs at most once even if Remove is
    // called again.
    return removed_.First().Subscribe([fn](const engine::Unit&) { fn(); });
  }
  void PlaceOnBoard(engine::Vec2Int coords, engine::Transform&) override { placedAt = coords; }
  void Remove() { removed_.OnNext(engine::Unit{}); }
  // Starts outside the grid, so a block that was never placed can't pass for one at (0, 0).
  engine::Vec2Int placedAt{-1, -1};

 private:
  engine::Subject<engine::Unit> removed_;
};

// A board of rows x cols cells over an in-memory engine. Cells are filled with
// text rows: '#' a block, '.' empty.
class Board {
 public:
  explicit Board(int rows = 10, int cols = 10) : engine_({"", 1, false}) {
    zolt::BlockCellGrid grid(static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x) {
        auto& go = engine_.CreateObject("cell");
        // The outer index is y and the inner one x, while coordinates are written {x, y}.
        grid[static_cast<size_t>(y)].push_back(&go.AddComponent<zolt::BlockCell>());
      }
    board = zolt::GameBoard::Build(grid);
  }

  void Fill(engine::Vec2Int c) {
    blocks_.push_back(std::make_unique<FakeBlock>());
    board->GetBlockCell(c)->Put(blocks_.back().get());
  }
  void FillRows(const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x)
        if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') Fill({x, y});
  }
  void FillRow(int y, std::vector<int> exceptColumns = {}) {
    for (int x = 0; x < board->Cols(); ++x)
      if (std::find(exceptColumns.begin(), exceptColumns.end(), x) == exceptColumns.end()) Fill({x, y});
  }
  void FillColumn(int x, std::vector<int> exceptRows = {}) {
    for (int y = 0; y < board->Rows(); ++y)
      if (std::find(exceptRows.begin(), exceptRows.end(), y) == exceptRows.end()) Fill({x, y});
  }
  // The coordinates must lie in the grid, since GetBlockCell gives null outside it, and the cast
  // holds only for blocks made by this fixture.
  FakeBlock* BlockAt(engine::Vec2Int c) { return static_cast<FakeBlock*>(board->GetBlockCell(c)->Block()); }
  std::vector<zolt::IBoardBlock*> NewBlocks(size_t n) {
    std::vector<zolt::IBoardBlock*> out;
    for (size_t i = 0; i < n; ++i) {
      blocks_.push_back(std::make_unique<FakeBlock>());
      out.push_back(blocks_.back().get());
    }
    return out;
  }

  engine::Engine engine_;
  // Owns the blocks that cells know by raw pointer. Members are destroyed in reverse order, so the
  // board goes first, then the blocks, then the engine with its cells.
  std::vector<std::unique_ptr<FakeBlock>> blocks_;
  std::unique_ptr<zolt::GameBoard> board;
};

inline zolt::Shape MakeShape(std::vector<engine::Vec2Int> coords, int id = 900, int next = -1) {
  return zolt::Shape(id, next, coords);
}

}  // namespace coretest
