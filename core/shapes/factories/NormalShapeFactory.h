#pragma once
#include <memory>
#include <vector>

#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/factories/DealingRule.h"

namespace zolt {

class HighScoreManager;
class PlayerMasteryManager;

struct CheckPoint {
  int score = 0;
  int round = 0;
};

// Eases the deal as the score nears the best score; otherwise deals by the
// player's mastery level, the score band and the rounds since the check point.
class NormalShapeFactory : public DealingRule {
 public:
  const PlayerMasteryManager* _playerMasteryManager = nullptr;
  const HighScoreManager* _highScoreManager = nullptr;

  std::shared_ptr<ShapeFactoryLine> _superEasyLine;
  std::shared_ptr<ShapeFactoryLine> _easyLine;
  std::shared_ptr<ShapeFactoryLine> _mediumLine;
  std::vector<std::shared_ptr<ShapeFactoryLine>> _baseLines;
  std::vector<std::shared_ptr<ShapeFactoryLine>> _expertLines;
  std::vector<std::shared_ptr<ShapeFactoryLine>> _expertPlusLines;

  // The line the best-score step gives for the score moving from previous to
  // current against best, or null when it gives none.
  ShapeFactoryLine* GetHighScoreRevision(int previous, int current, int best) const;
  // The reinforcement of the fourth and fifth sets of an expert-plus line.
  static int ExpertPlusReinforcement(int offset, int lineCount) { return offset / 10 / lineCount * 1000; }

  const CheckPoint& GetCheckPoint() const { return _checkPoint; }
  int HighScore() const { return _highScore; }

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  void OnInitialized() override;
  std::vector<const Shape*> Deal(int count) override;

 private:
  const Shape* DrawByMastery(int round, int level);

  CheckPoint _checkPoint;
  int _highScore = 0;
  int _currentScore = 0;
  int _prevScore = 0;
};

}  // namespace zolt
