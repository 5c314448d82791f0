#pragma once
#include "core/shapes/FactoryCondition.h"

namespace zolt {

// Every shape of the set fits somewhere on the board (an empty set passes).
class AllSafe : public FactoryCondition {
 public:
  bool Check(const std::vector<const Shape*>& shapes, GameEnvironment& environment) override;
};

}  // namespace zolt
