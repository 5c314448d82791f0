/*
 * Builds a shape's block list with its extents around the pivot, and derives the quarter-turned
 * form as a separate object whose own successor is looked up in the catalogue.
 */
#include "core/shapes/Shape.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/shapes/ShapeCatalog.h"

namespace zolt {

Shape::Shape(int id, int rotateShapeId, std::span<const Vec2Int> coords) : id_(id), rotatedShapeId_(rotateShapeId) {
  SetCoords(coords);
}

void Shape::SetCoords(std::span<const Vec2Int> coords) {
  // Checked before any member changes, so a refused list leaves an existing shape as it was.
  if (coords.empty()) throw std::invalid_argument("a shape needs at least one block");
  _blockCoords.assign(coords.begin(), coords.end());
  const Vec2Int p = coords[0];
  int minX = std::numeric_limits<int>::max(), minY = minX;
  int maxX = std::numeric_limits<int>::min(), maxY = maxX;
  for (const Vec2Int& c : coords) {
    minX = std::min(minX, c.x);
    minY = std::min(minY, c.y);
    maxX = std::max(maxX, c.x);
    maxY = std::max(maxY, c.y);
  }
  // Extents are relative to the pivot: blocks (2,1), (3,1), (2,3) give max (1,2) and min (0,0).
  marginMax_ = {maxX - p.x, maxY - p.y};
  marginMin_ = {minX - p.x, minY - p.y};
}

std::unique_ptr<Shape> Shape::GetRotatedShape() const {
  // Catalogue ids start at 1, so 0 and -1 both mean no successor.
  if (rotatedShapeId_ <= 0) return nullptr;
  std::vector<Vec2Int> turned(_blockCoords.size());
  const Vec2Int p = _blockCoords[0];
  turned[0] = {0, 0};
  for (size_t i = 1; i < _blockCoords.size(); ++i) {
    const Vec2Int q = _blockCoords[i];
    turned[i] = {p.x - (q.y - p.y), p.y + (q.x - p.x)};
  }
  // A successor missing from the catalogue ends the chain here rather than failing.
  const Shape* next = ShapeCatalog::LoadById(rotatedShapeId_);
  return std::make_unique<Shape>(rotatedShapeId_, next ? next->RotatedShapeId() : -1, turned);
}

}  // namespace zolt
