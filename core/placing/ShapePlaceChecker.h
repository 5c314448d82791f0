#pragma once
#include <optional>
#include <span>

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
  explicit ShapePlaceChecker(GameBoard& board) : _gameBoard(&board) {}

  // Every cell pivot + q exists and holds no block.
  bool CheckShapeOnPivot(const Shape& shape, engine::Vec2Int pivot) const;
  bool CheckCanPlaceAnywhere(const Shape& shape) const;
  bool CheckCanPlaceAnywhereFindingUniquePlace(const Shape& shape);
  // The shape or one of its successive quarter turns fits somewhere.
  bool CheckRotatedShapes(const Shape& shape) const;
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
  // The shape's cells as bits at pivot offset 0 of its bounding box.
  struct Mask {
    BoardBits bits = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool tooLarge = false;  // wider or taller than the board: fits nowhere
  };
  Mask MakeMask(const Shape& shape) const;
  bool FitsMask(const Mask& m, engine::Vec2Int pivot) const;
  // Calls onFit(pivot) at each fitting pivot of the margin scan (x outer, y inner,
  // ascending) while it answers true.
  template <typename F>
  void ScanBits(const Shape& shape, F&& onFit) const;

  bool UseBits() const;

  GameBoard* _gameBoard;
  bool cellByCell_ = false;
  std::optional<UniquePlacement> _uniquePlaceBuffer;
  engine::ReactiveProperty<std::optional<UniquePlacement>> _uniquePlace{std::nullopt};
};

}  // namespace zolt
