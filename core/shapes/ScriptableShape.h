#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace zolt {

// One authored shape as the catalogue file holds it. The quarter-turned successor
// is named by its id (-1: none).
struct ScriptableShape {
  std::vector<engine::Vec2Int> relativeCoords;
  int id = 1;
  int nextShape = -1;
};

}  // namespace zolt
