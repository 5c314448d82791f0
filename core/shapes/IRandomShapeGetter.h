#pragma once

namespace zolt {

class Shape;

// One weighted draw; a dealing rule may hold a shape set or a line of sets.
class IRandomShapeGetter {
 public:
  virtual ~IRandomShapeGetter() = default;
  virtual const Shape* GetRandomShape() = 0;
};

}  // namespace zolt
