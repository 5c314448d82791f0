#pragma once
#include <memory>
#include <vector>

#include "core/shapes/ShapeSet.h"
#include "core/shapes/factories/DealingRule.h"

namespace zolt {

struct ShapeSetCombination {
  std::shared_ptr<ShapeSet> shapeSet0;
  std::shared_ptr<ShapeSet> shapeSet1;
  std::shared_ptr<ShapeSet> shapeSet2;
};

// One shape from each set of a combination chosen at random, always three, in an
// order where no shape keeps the place of its set.
class CombinationShapeFactory : public DealingRule {
 public:
  std::vector<ShapeSetCombination> _shapeSetCombinations;

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  std::vector<const Shape*> Deal(int count) override;
};

}  // namespace zolt
