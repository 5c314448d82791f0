/*
 * Raises a stored mastery level by single high scores or two good ones in a row.
 */
#include "core/records/PlayerMasteryManager.h"

namespace zolt {

void PlayerMasteryManager::Initialize() {
  _masteryLevel = std::make_unique<Korvi::RecordIntProperty>("player_mastery_level", 0);
  _lastScore = std::make_unique<Korvi::RecordIntProperty>("player_mastery_last_score", 0);
}

void PlayerMasteryManager::RecordScore(int score) {
  if (!_masteryLevel) Initialize();
  // From level 3 on, neither record changes.
  if (_masteryLevel->Value() > 2) return;
  // 800 followed by 900 adds one level; 1500 sets 3 at once.
  if (score >= 1500)
    _masteryLevel->SetValue(3);
  else if (score >= 700 && _lastScore->Value() >= 700)
    _masteryLevel->SetValue(_masteryLevel->Value() + 1);
  _lastScore->SetValue(score);
}

}  // namespace zolt
