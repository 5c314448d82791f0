#pragma once
#include <vector>

#include "core/shapes/FactoryCondition.h"

namespace zolt {

// A set holds at most _limitCount shapes of the listed group. Pairs are counted
// over the set and the list, so an id listed twice counts twice.
class LimitCount : public FactoryCondition {
 public:
  LimitCount() = default;
  LimitCount(std::vector<int> limited, int limit) : shapesToLimit(std::move(limited)), _limitCount(limit) {}

  // Shape ids.
  std::vector<int> shapesToLimit;
  int _limitCount = 1;

  bool Check(const std::vector<const Shape*>& shapes, GameEnvironment& environment) override;
};

}  // namespace zolt
