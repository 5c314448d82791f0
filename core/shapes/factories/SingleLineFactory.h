#pragma once
#include <memory>

#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/factories/DealingRule.h"

namespace zolt {

// Three draws from one line, whatever the count asked.
class SingleLineFactory : public DealingRule {
 public:
  std::shared_ptr<ShapeFactoryLine> _line;

  void CollectCandidates(std::vector<const Shape*>& out) const override { AddCandidates(_line.get(), out); }

 protected:
  std::vector<const Shape*> Deal(int count) override;
};

}  // namespace zolt
