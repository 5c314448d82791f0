#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/board/BoardBits.h"
#include "core/placing/UniquePlacement.h"
#include "engine/core/Math.h"
#include "engine/reactive/ReactiveProperty.h"

namespace zolt {

class GameBoard;
class IBoardBlock;
class Shape;

// The fit tester of one game: does a shape fit at a pivot, anywhere, or in a
// turned form, and does the whole tray have exactly one placement.
class ShapePlaceChecker {
 public:
  explicit ShapePlaceChecker(GameBoard& board);

  // Every cell pivot + q exists and holds no block.
  bool CheckShapeOnPivot(const Shape& shape, engine::Vec2Int pivot) const;
  bool CheckCanPlaceAnywhere(const Shape& shape) const;
  bool CheckCanPlaceAnywhereFindingUniquePlace(const Shape& shape);
  // The shape or one of its successive quarter turns fits somewhere.
  bool CheckRotatedShapes(const Shape& shape) const;
  // Only the successive quarter turns, not the shape itself.
  bool CheckTurnedShapes(const Shape& shape) const;
  void InitializeMultipleFlag() { MultiplePlaceFlag = false; }
  void FetchUniquePlaceBuffer();
  // Clears the board's buffer and buffers the shape where it fits; answers the fit.
  bool CheckAndBufferShape(const Shape& shape, std::span<IBoardBlock* const> blocks, engine::Vec2Int pivot);

  engine::ReadOnlyReactiveProperty<std::optional<UniquePlacement>> UniquePlace() const {
    return _uniquePlace.AsReadOnly();
  }

  // The same answers cell by cell through the board's cells (reference for the bitboard).
  bool CheckShapeOnPivotByCells(const Shape& shape, engine::Vec2Int pivot) const;
  bool CheckCanPlaceAnywhereByCells(const Shape& shape) const;
  // Answers every question cell by cell (the reference path, for tests and measurements).
  void SetCellByCell(bool on) { cellByCell_ = on; }

  bool MultiplePlaceFlag = false;

 private:
  // A form's cells as bits at offset 0 of its bounding box, and the bounding-box
  // origins the margin scan may try.
  struct Mask {
    BoardBits bits = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool tooLarge = false;  // wider or taller than the board: fits nowhere
    BoardBits origins = 0;  // bit y * COL + x: the box may start at (x, y)
  };
  // The masks of one shape and of the turned forms its walk reaches. Kept while the
  // shape's id, successor and cells and the catalogue stay as they were, since the
  // scan runs after every placement over the same few tray shapes.
  struct Forms {
    const Shape* shape = nullptr;
    int id = 0, rotatedId = 0;
    uint64_t catalogueRevision = 0;
    std::vector<engine::Vec2Int> coords;
    Mask own;
    bool turnsReady = false;
    int turnCount = 0;
    std::array<Mask, 4> turns;
  };
  static constexpr size_t kFormsKept = 8;

  // coords[0] is the pivot block; the margins are taken from it, as a shape does.
  Mask MakeMask(std::span<const engine::Vec2Int> coords) const;
  // The cached forms of the shape, made again when it changed (own mask only).
  Forms& FormsOf(const Shape& shape) const;
  // The same with the turned forms' masks filled in.
  const Forms& TurnedFormsOf(const Shape& shape) const;
  bool FitsMask(const Mask& m, engine::Vec2Int pivot) const;
  // Every origin where the form fits, all pivots at once: the free cells shifted
  // back by each cell's offset, ANDed over the cells.
  BoardBits FitOrigins(const Mask& m) const;
  engine::Vec2Int PivotOf(const Mask& m, int originBit) const;

  bool UseBits() const;

  GameBoard* _gameBoard;
  bool cellByCell_ = false;
  // Row-major masks of the board: every cell, each cell, and the cells at
  // column >= c (row >= r).
  BoardBits boardMask_ = 0;
  std::vector<BoardBits> cellBits_, fromColumn_, fromRow_;
  // A small cache, filled round robin: a memo of MakeMask, so const queries may fill it.
  mutable std::array<Forms, kFormsKept> forms_;
  mutable size_t nextForms_ = 0;
  std::optional<UniquePlacement> _uniquePlaceBuffer;
  engine::ReactiveProperty<std::optional<UniquePlacement>> _uniquePlace{std::nullopt};
};

}  // namespace zolt
