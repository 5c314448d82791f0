#pragma once
#include <vector>

namespace zolt {

class Shape;

// A deal waiting to be used instead of the factory's.
struct ShapePreset {
  std::vector<const Shape*> Shapes;
};

}  // namespace zolt
