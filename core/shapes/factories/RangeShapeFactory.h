#pragma once
#include <memory>
#include <vector>

#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/ShapeSet.h"
#include "core/shapes/factories/DealingRule.h"

namespace zolt {

struct LineRange {
  int from = 0;
  int to = 0;
  std::shared_ptr<ShapeFactoryLine> line;
};

// Follows the round through authored ranges; a nearly empty board gets the booster set.
class RangeShapeFactory : public DealingRule {
 public:
  // Boards with this many blocks or fewer get the booster set.
  static constexpr int kBoosterBlocks = 20;

  // In authored order; at least three.
  std::vector<LineRange> lineRanges;
  std::shared_ptr<ShapeSet> _boosterSet;

  // The first range holding the round; past every range, rounds cycle through the
  // last three (round mod 3 = 0 gives the last).
  ShapeFactoryLine* GetLine(int round) const;

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  std::vector<const Shape*> Deal(int count) override;

 private:
  std::vector<const Shape*> _shapeResult;
};

}  // namespace zolt
