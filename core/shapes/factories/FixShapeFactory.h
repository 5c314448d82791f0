#pragma once
#include <memory>
#include <vector>

#include "core/shapes/factories/DealingRule.h"

namespace zolt {

struct FixedSet {
  int round = 0;
  std::vector<int> shapes;  // shape ids, dealt in order
};

// Authored sets at given rounds; every other round comes from the fallback rule.
class FixShapeFactory : public DealingRule {
 public:
  std::vector<FixedSet> fixedSets;
  std::shared_ptr<ShapeFactory> fallback;

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  std::vector<const Shape*> Deal(int count) override;
};

}  // namespace zolt
