#pragma once
#include <vector>

namespace zolt {

class GameEnvironment;
class Shape;

// One veto on a dealt set: true when the set is acceptable.
class FactoryCondition {
 public:
  virtual ~FactoryCondition() = default;
  virtual bool Check(const std::vector<const Shape*>& shapes, GameEnvironment& environment) = 0;
};

}  // namespace zolt
