/*
 * Scores one placement from its shape size and filled lines, carrying the combo run from call to
 * call. Placements must therefore be passed in once each and in order.
 */
#include "core/scoring/ScoreCalculator.h"

#include "core/placing/PlacingPayload.h"

namespace zolt {

int32_t ScoreCalculator::ClusterClearScore(int32_t n) { return n < 1 ? 0 : 5 * n * (n + 1); }

ScoreDetail ScoreCalculator::GetScore(const PlacingPayload& payload) {
  const int32_t n = payload.numClusterFilled;
  ScoreDetail d;
  int32_t combo = 1;
  int32_t linePoints = 0;
  if (n <= 0) {
    d.scoreType = ScoreType::None;
    _prevCleared = false;
    _comboCounter = 1;
  } else {
    if (_prevCleared) {
      // Three placements in a row clearing 1, 2 and 1 lines have combos 1, 2 and 3, and line
      // points 10, 2 * 30 = 60 and 3 * 10 = 30.
      combo = _comboCounter + 1;
      d.scoreType = ScoreType::Combo;
    } else {
      d.scoreType = n == 1 ? ScoreType::Single : ScoreType::Multiple;
    }
    _comboCounter = combo;
    _prevCleared = true;
    linePoints = combo * ClusterClearScore(n);
  }
  d.defaultScore = payload.shapeSize * combo;
  d.comboScore = linePoints;
  d.multi = n;
  d.comboCounter = combo;
  return d;
}

}  // namespace zolt
