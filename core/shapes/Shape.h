#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace zolt {

using engine::Vec2Int;

// A set of block coordinates around a pivot block (entry 0). Catalogue shapes are
// shared and read-only; a turned form is a new object owned by whoever asked.
class Shape {
 public:
  // Throws std::invalid_argument for an empty coordinate list.
  Shape(int id, int rotateShapeId, std::span<const Vec2Int> coords);

  int Id() const { return id_; }
  int ColorIndex() const { return colorIndex_; }
  void SetColorIndex(int index) { colorIndex_ = index; }
  Vec2Int MarginMax() const { return marginMax_; }
  Vec2Int MarginMin() const { return marginMin_; }
  const std::vector<Vec2Int>& BlockCoords() const { return _blockCoords; }
  int RotatedShapeId() const { return rotatedShapeId_; }
  bool IsRotatable() const { return rotatedShapeId_ > 0; }

  void SetCoords(std::span<const Vec2Int> coords);

  // The quarter-turned form (x, y) -> (-y, x) about the pivot, or null when the
  // shape has no successor. Its own successor id comes from the catalogue.
  std::unique_ptr<Shape> GetRotatedShape() const;

 private:
  int id_;
  int colorIndex_ = -1;
  int rotatedShapeId_;
  Vec2Int marginMax_;
  Vec2Int marginMin_;
  std::vector<Vec2Int> _blockCoords;
};

}  // namespace zolt
