#pragma once
#include <vector>

#include "core/shapes/IRandomShapeGetter.h"

namespace zolt {

// An entry names its catalogue shape by id.
struct WeightedShape {
  int weight = 0;
  int shape = 0;
};

// Weighted shapes. The weight sum is cached on the first draw and kept for the run.
// The list must not be empty.
class ShapeSet : public IRandomShapeGetter {
 public:
  ShapeSet() = default;
  explicit ShapeSet(std::vector<WeightedShape> entries) : shapes(std::move(entries)) {}

  std::vector<WeightedShape> shapes;

  const Shape* GetRandomShape() override;
  // The catalogue's shape of the first entry with that id, or null.
  const Shape* GetShape(int id) const;
  int WeightSum() const { return _weightSum; }

 private:
  void CacheWeightSum();
  int _weightSum = -1;
  bool _weightCached = false;
};

}  // namespace zolt
