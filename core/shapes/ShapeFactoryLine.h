#pragma once
#include <memory>
#include <span>
#include <vector>

#include "core/shapes/IRandomShapeGetter.h"
#include "core/shapes/ShapeSet.h"

namespace zolt {

struct WeightedShapeSet {
  int weight = 0;
  std::shared_ptr<ShapeSet> shapeSet;
};

// Weighted shape sets: a draw picks a set, then a shape from it. The set weight
// sum is cached on first use and kept for the run. The list must not be empty.
class ShapeFactoryLine : public IRandomShapeGetter {
 public:
  ShapeFactoryLine() = default;
  explicit ShapeFactoryLine(std::vector<WeightedShapeSet> sets) : shapeSets(std::move(sets)) {}

  std::vector<WeightedShapeSet> shapeSets;

  const Shape* GetRandomShape() override;
  // Set i weighs inforcements[i] more for this one draw.
  const Shape* GetRandomShapeWithInforcement(std::span<const int> inforcements);
  int WeightSum() const { return _shapeSetsWeightSum; }

 private:
  void CacheWeightSum();
  const Shape* DrawFrom(size_t chosen);
  int _shapeSetsWeightSum = -1;
  bool _weightCached = false;
};

}  // namespace zolt
