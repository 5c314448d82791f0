#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace zolt {

class Shape;

// The one (shape, pivot) placement a progress check found. The block coordinates
// are copied, since a turned shape may be gone before the hint is drawn.
struct UniquePlacement {
  const Shape* shape = nullptr;
  engine::Vec2Int pivot;
  std::vector<engine::Vec2Int> blockCoords;

  bool operator==(const UniquePlacement& o) const { return shape == o.shape && pivot == o.pivot; }
};

}  // namespace zolt
