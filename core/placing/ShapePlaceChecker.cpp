#include "core/placing/ShapePlaceChecker.h"

#include <algorithm>
#include <memory>

#include "core/board/BlockCell.h"
#include "core/board/GameBoard.h"
#include "core/shapes/Shape.h"

namespace zolt {

ShapePlaceChecker::Mask ShapePlaceChecker::MakeMask(const Shape& shape) const {
  Mask m;
  const auto& coords = shape.BlockCoords();
  m.minX = m.maxX = coords[0].x;
  m.minY = m.maxY = coords[0].y;
  for (const auto& q : coords) {
    m.minX = std::min(m.minX, q.x);
    m.maxX = std::max(m.maxX, q.x);
    m.minY = std::min(m.minY, q.y);
    m.maxY = std::max(m.maxY, q.y);
  }
  const int cols = _gameBoard->Cols();
  m.tooLarge = m.maxX - m.minX >= cols || m.maxY - m.minY >= _gameBoard->Rows();
  if (m.tooLarge) return m;
  for (const auto& q : coords) m.bits |= CellBit((q.y - m.minY) * cols + (q.x - m.minX));
  return m;
}

bool ShapePlaceChecker::FitsMask(const Mask& m, engine::Vec2Int p) const {
  const int cols = _gameBoard->Cols(), rows = _gameBoard->Rows();
  if (m.tooLarge) return false;
  if (p.x + m.minX < 0 || p.y + m.minY < 0 || p.x + m.maxX >= cols || p.y + m.maxY >= rows) return false;
  const int offset = (p.y + m.minY) * cols + (p.x + m.minX);
  return (_gameBoard->OccupiedBits() & (m.bits << offset)) == 0;
}

bool ShapePlaceChecker::UseBits() const { return !cellByCell_ && _gameBoard->UsesBits(); }

template <typename F>
void ShapePlaceChecker::ScanBits(const Shape& shape, F&& onFit) const {
  const Mask m = MakeMask(shape);
  if (m.tooLarge) return;
  const int cols = _gameBoard->Cols(), rows = _gameBoard->Rows();
  const auto lo = shape.MarginMin(), hi = shape.MarginMax();
  // The margin range, narrowed to pivots that keep every block on the board (the
  // same where the pivot is the shape's first block, as authored).
  const int x0 = std::max(-lo.x, -m.minX), x1 = std::min(cols - 1 - hi.x, cols - 1 - m.maxX);
  const int y0 = std::max(-lo.y, -m.minY), y1 = std::min(rows - 1 - hi.y, rows - 1 - m.maxY);
  const BoardBits occupied = _gameBoard->OccupiedBits();
  for (int x = x0; x <= x1; ++x) {
    int offset = (y0 + m.minY) * cols + (x + m.minX);
    for (int y = y0; y <= y1; ++y, offset += cols)
      if ((occupied & (m.bits << offset)) == 0 && !onFit(engine::Vec2Int{x, y})) return;
  }
}

bool ShapePlaceChecker::CheckShapeOnPivotByCells(const Shape& shape, engine::Vec2Int pivot) const {
  for (const auto& q : shape.BlockCoords()) {
    const BlockCell* cell = _gameBoard->GetBlockCell(pivot + q);
    if (!cell || cell->IsFilled()) return false;
  }
  return true;
}

bool ShapePlaceChecker::CheckShapeOnPivot(const Shape& shape, engine::Vec2Int pivot) const {
  if (!UseBits()) return CheckShapeOnPivotByCells(shape, pivot);
  return FitsMask(MakeMask(shape), pivot);
}

bool ShapePlaceChecker::CheckCanPlaceAnywhereByCells(const Shape& shape) const {
  const auto lo = shape.MarginMin(), hi = shape.MarginMax();
  for (int x = -lo.x; x <= _gameBoard->Cols() - 1 - hi.x; ++x)
    for (int y = -lo.y; y <= _gameBoard->Rows() - 1 - hi.y; ++y)
      if (CheckShapeOnPivotByCells(shape, {x, y})) return true;
  return false;
}

bool ShapePlaceChecker::CheckCanPlaceAnywhere(const Shape& shape) const {
  if (!UseBits()) return CheckCanPlaceAnywhereByCells(shape);
  bool found = false;
  ScanBits(shape, [&](engine::Vec2Int) {
    found = true;
    return false;
  });
  return found;
}

bool ShapePlaceChecker::CheckCanPlaceAnywhereFindingUniquePlace(const Shape& shape) {
  // Answers true early once two placements are known; false: keep scanning.
  auto onFit = [&](engine::Vec2Int p) {
    if (MultiplePlaceFlag) return false;
    if (_uniquePlaceBuffer) {
      _uniquePlaceBuffer.reset();
      MultiplePlaceFlag = true;
      return false;
    }
    _uniquePlaceBuffer = UniquePlacement{&shape, p, shape.BlockCoords()};
    return true;
  };
  bool early = false;
  auto visit = [&](engine::Vec2Int p) {
    if (onFit(p)) return true;
    early = true;
    return false;
  };
  if (UseBits()) {
    ScanBits(shape, visit);
  } else {
    const auto lo = shape.MarginMin(), hi = shape.MarginMax();
    for (int x = -lo.x; x <= _gameBoard->Cols() - 1 - hi.x && !early; ++x)
      for (int y = -lo.y; y <= _gameBoard->Rows() - 1 - hi.y && !early; ++y)
        if (CheckShapeOnPivotByCells(shape, {x, y})) visit({x, y});
  }
  if (early) return true;
  return _uniquePlaceBuffer && _uniquePlaceBuffer->shape == &shape;
}

bool ShapePlaceChecker::CheckRotatedShapes(const Shape& shape) const {
  const int start = shape.Id();
  if (CheckCanPlaceAnywhere(shape)) return true;
  std::unique_ptr<Shape> turned = shape.GetRotatedShape();
  while (turned && turned->Id() != start) {
    if (CheckCanPlaceAnywhere(*turned)) return true;
    turned = turned->GetRotatedShape();
  }
  return false;
}

void ShapePlaceChecker::FetchUniquePlaceBuffer() {
  _uniquePlace.SetValue(_uniquePlaceBuffer);
  _uniquePlaceBuffer.reset();
}

bool ShapePlaceChecker::CheckAndBufferShape(const Shape& shape, std::span<IBoardBlock* const> blocks,
                                            engine::Vec2Int pivot) {
  _gameBoard->ClearBuffer();
  const bool fits = CheckShapeOnPivot(shape, pivot);
  if (fits) _gameBoard->BufferShape(shape, blocks, pivot);
  return fits;
}

}  // namespace zolt
