/*
 * Deals the whole set from an easier shape set when the score has passed a step near the best
 * score since the last deal, and otherwise from the inherited GetLine, without looking at the
 * block count.
 */
#include "core/shapes/factories/ScoreSetShapeFactory.h"

#include "core/records/HighScoreManager.h"
#include "core/shapes/factories/BestScoreThreshold.h"

namespace zolt {

std::vector<const Shape*> ScoreSetShapeFactory::Deal(int count) {
  _currentScore = CurrentScore();
  const int best = _highScoreManager ? _highScoreManager->GlobalHighScore().Value() : 0;
  std::vector<const Shape*> shapes;
  IRandomShapeGetter* source = nullptr;
  // The 0.8 step is tested first, so a score that passes both steps in one go gets _easySet.
  if (PassedSince(_lastScore, _currentScore, BestScoreThreshold(0.8f, best)))
    source = _easySet.get();
  else if (PassedSince(_lastScore, _currentScore, BestScoreThreshold(0.9f, best)))
    source = _superEasySet.get();
  else
    source = GetLine(CurrentRound());
  for (int i = 0; i < count; ++i) shapes.push_back(source->GetRandomShape());
  _lastScore = _currentScore;
  return shapes;
}

void ScoreSetShapeFactory::CollectCandidates(std::vector<const Shape*>& out) const {
  AddCandidates(_superEasySet.get(), out);
  AddCandidates(_easySet.get(), out);
  RangeShapeFactory::CollectCandidates(out);
}

}  // namespace zolt
