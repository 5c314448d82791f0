#pragma once
#include "core/shapes/FactoryCondition.h"

namespace zolt {

// Some shape of the set fits somewhere on the board (an empty set fails).
class PlaceAtLeastOne : public FactoryCondition {
 public:
  bool Check(const std::vector<const Shape*>& shapes, GameEnvironment& environment) override;
};

}  // namespace zolt
