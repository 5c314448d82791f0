#pragma once
#include <memory>
#include <vector>

#include "core/shapes/FactoryCondition.h"

namespace zolt {

class GameEnvironment;
class Shape;

// The base of every dealing rule: draws sets until every condition accepts one.
class ShapeFactory {
 public:
  // Draws per deal before the rule gives up on its conditions and deals the last
  // set drawn (a nearly full board may have no acceptable set at all).
  static constexpr int kMaxPullAttempts = 64;

  virtual ~ShapeFactory() = default;

  std::vector<std::shared_ptr<FactoryCondition>> conditions;

  void Initialize(GameEnvironment& env);
  GameEnvironment* Environment() const { return environment_; }
  // Catalogue shapes: shared and read-only.
  std::vector<const Shape*> PullShapes(int count);

 protected:
  virtual void OnInitialized() {}
  virtual std::vector<const Shape*> PullShapesImpl(int count) = 0;

  int _roundLoaded = 0;

 private:
  GameEnvironment* environment_ = nullptr;
};

}  // namespace zolt
