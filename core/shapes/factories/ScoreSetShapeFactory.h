#pragma once
#include <memory>

#include "core/shapes/ShapeSet.h"
#include "core/shapes/factories/RangeShapeFactory.h"

namespace zolt {

class HighScoreManager;

// The range rule without its booster, eased when the score nears the best score.
class ScoreSetShapeFactory : public RangeShapeFactory {
 public:
  const HighScoreManager* _highScoreManager = nullptr;
  std::shared_ptr<ShapeSet> _superEasySet;
  std::shared_ptr<ShapeSet> _easySet;

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  std::vector<const Shape*> Deal(int count) override;

 private:
  int _currentScore = 0;
  int _lastScore = 0;
};

}  // namespace zolt
