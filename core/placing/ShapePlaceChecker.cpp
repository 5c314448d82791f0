#include "core/placing/ShapePlaceChecker.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/board/BlockCell.h"
#include "core/board/GameBoard.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"

namespace zolt {

namespace {

// The lowest set bit's index; bits must not be 0.
int LowestBit(BoardBits bits) {
  const auto low = static_cast<uint64_t>(bits);
  if (low) return __builtin_ctzll(low);
  return 64 + __builtin_ctzll(static_cast<uint64_t>(bits >> 64));
}

// A quarter turn about the pivot block, as a shape turns (the pivot lands on 0, 0).
void Turn(std::span<engine::Vec2Int> coords) {
  const engine::Vec2Int p = coords[0];
  coords[0] = {0, 0};
  for (size_t i = 1; i < coords.size(); ++i) {
    const engine::Vec2Int q = coords[i];
    coords[i] = {p.x - (q.y - p.y), p.y + (q.x - p.x)};
  }
}

}  // namespace

ShapePlaceChecker::ShapePlaceChecker(GameBoard& board) : _gameBoard(&board) {
  if (!board.UsesBits()) return;
  const int cols = board.Cols(), rows = board.Rows();
  fromColumn_.assign(static_cast<size_t>(cols) + 1, 0);
  fromRow_.assign(static_cast<size_t>(rows) + 1, 0);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      const BoardBits bit = CellBit(y * cols + x);
      cellBits_.push_back(bit);
      boardMask_ |= bit;
      for (int c = 0; c <= x; ++c) fromColumn_[static_cast<size_t>(c)] |= bit;
      for (int r = 0; r <= y; ++r) fromRow_[static_cast<size_t>(r)] |= bit;
    }
}

ShapePlaceChecker::Mask ShapePlaceChecker::MakeMask(std::span<const engine::Vec2Int> coords) const {
  Mask m;
  m.minX = m.maxX = coords[0].x;
  m.minY = m.maxY = coords[0].y;
  for (const auto& q : coords) {
    m.minX = std::min(m.minX, q.x);
    m.maxX = std::max(m.maxX, q.x);
    m.minY = std::min(m.minY, q.y);
    m.maxY = std::max(m.maxY, q.y);
  }
  const int cols = _gameBoard->Cols(), rows = _gameBoard->Rows();
  m.tooLarge = m.maxX - m.minX >= cols || m.maxY - m.minY >= rows;
  if (m.tooLarge) return m;
  if (fromColumn_.empty()) {
    for (const auto& q : coords) m.bits |= CellBit((q.y - m.minY) * cols + (q.x - m.minX));
    return m;
  }
  for (const auto& q : coords) m.bits |= cellBits_[static_cast<size_t>((q.y - m.minY) * cols + (q.x - m.minX))];
  // The margin range (pivot + margin on the board), narrowed to pivots that keep
  // every block on the board, as box origins. The two agree where the pivot block
  // is at 0, 0, as authored.
  const engine::Vec2Int p = coords[0];
  const int x0 = std::max(p.x - m.minX, -m.minX), x1 = std::min(cols - 1 - (m.maxX - p.x), cols - 1 - m.maxX);
  const int y0 = std::max(p.y - m.minY, -m.minY), y1 = std::min(rows - 1 - (m.maxY - p.y), rows - 1 - m.maxY);
  if (x0 > x1 || y0 > y1) return m;
  const auto ox0 = static_cast<size_t>(x0 + m.minX), ox1 = static_cast<size_t>(x1 + m.minX);
  const auto oy0 = static_cast<size_t>(y0 + m.minY), oy1 = static_cast<size_t>(y1 + m.minY);
  m.origins = fromColumn_[ox0] & ~fromColumn_[ox1 + 1] & fromRow_[oy0] & ~fromRow_[oy1 + 1];
  return m;
}

ShapePlaceChecker::Forms& ShapePlaceChecker::FormsOf(const Shape& shape) const {
  const auto& coords = shape.BlockCoords();
  const uint64_t revision = ShapeCatalog::Revision();
  Forms* slot = nullptr;
  for (Forms& f : forms_) {
    if (f.shape != &shape) continue;
    if (f.id == shape.Id() && f.rotatedId == shape.RotatedShapeId() && f.catalogueRevision == revision &&
        f.coords == coords)
      return f;
    slot = &f;  // the same object, changed since: refill its entry
    break;
  }
  if (!slot) {
    slot = &forms_[nextForms_];
    nextForms_ = (nextForms_ + 1) % kFormsKept;
  }
  Forms& f = *slot;
  f.shape = &shape;
  f.id = shape.Id();
  f.rotatedId = shape.RotatedShapeId();
  f.catalogueRevision = revision;
  f.coords.assign(coords.begin(), coords.end());
  f.own = MakeMask(coords);
  f.turnsReady = false;
  f.turnCount = 0;
  return f;
}

const ShapePlaceChecker::Forms& ShapePlaceChecker::TurnedFormsOf(const Shape& shape) const {
  Forms& f = FormsOf(shape);
  if (f.turnsReady) return f;
  // The same walk as through GetRotatedShape, turning the cells in place: the
  // successor ids come from the catalogue, and the walk ends back at the start
  // or where a form has no successor. From the first turn on the pivot is at
  // 0, 0, so forms repeat after four turns.
  std::vector<engine::Vec2Int> form = f.coords;
  for (int id = f.rotatedId; id > 0 && id != f.id && f.turnCount < static_cast<int>(f.turns.size());) {
    Turn(form);
    f.turns[static_cast<size_t>(f.turnCount++)] = MakeMask(form);
    const Shape* next = ShapeCatalog::LoadById(id);
    id = next ? next->RotatedShapeId() : -1;
  }
  f.turnsReady = true;
  return f;
}

bool ShapePlaceChecker::FitsMask(const Mask& m, engine::Vec2Int p) const {
  const int cols = _gameBoard->Cols(), rows = _gameBoard->Rows();
  if (m.tooLarge) return false;
  if (p.x + m.minX < 0 || p.y + m.minY < 0 || p.x + m.maxX >= cols || p.y + m.maxY >= rows) return false;
  const int offset = (p.y + m.minY) * cols + (p.x + m.minX);
  return (_gameBoard->OccupiedBits() & (m.bits << offset)) == 0;
}

BoardBits ShapePlaceChecker::FitOrigins(const Mask& m) const {
  // Bit o of (free >> k) says cell o + k is free. Origins are limited to boxes that
  // lie on the board, so no shifted bit wraps into the next row or past the end.
  const BoardBits free = ~_gameBoard->OccupiedBits() & boardMask_;
  BoardBits fits = m.origins;
  for (BoardBits cells = m.bits; cells && fits; cells &= cells - 1) fits &= free >> LowestBit(cells);
  return fits;
}

engine::Vec2Int ShapePlaceChecker::PivotOf(const Mask& m, int originBit) const {
  const int cols = _gameBoard->Cols();
  return {originBit % cols - m.minX, originBit / cols - m.minY};
}

bool ShapePlaceChecker::UseBits() const { return !cellByCell_ && _gameBoard->UsesBits(); }

bool ShapePlaceChecker::CheckShapeOnPivotByCells(const Shape& shape, engine::Vec2Int pivot) const {
  for (const auto& q : shape.BlockCoords()) {
    const BlockCell* cell = _gameBoard->GetBlockCell(pivot + q);
    if (!cell || cell->IsFilled()) return false;
  }
  return true;
}

bool ShapePlaceChecker::CheckShapeOnPivot(const Shape& shape, engine::Vec2Int pivot) const {
  if (!UseBits()) return CheckShapeOnPivotByCells(shape, pivot);
  return FitsMask(FormsOf(shape).own, pivot);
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
  return FitOrigins(FormsOf(shape).own) != 0;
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
    // Which of several placements is visited first changes nothing: the second
    // one clears the buffer again.
    const Mask& m = FormsOf(shape).own;
    for (BoardBits fits = FitOrigins(m); fits; fits &= fits - 1)
      if (!visit(PivotOf(m, LowestBit(fits)))) break;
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
  return CheckCanPlaceAnywhere(shape) || CheckTurnedShapes(shape);
}

bool ShapePlaceChecker::CheckTurnedShapes(const Shape& shape) const {
  if (!UseBits()) {
    // The reference walk, leaving out the shape itself.
    const int start = shape.Id();
    std::unique_ptr<Shape> turned = shape.GetRotatedShape();
    for (; turned && turned->Id() != start; turned = turned->GetRotatedShape())
      if (CheckCanPlaceAnywhere(*turned)) return true;
    return false;
  }
  const Forms& f = TurnedFormsOf(shape);
  for (int i = 0; i < f.turnCount; ++i)
    if (FitOrigins(f.turns[static_cast<size_t>(i)]) != 0) return true;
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
