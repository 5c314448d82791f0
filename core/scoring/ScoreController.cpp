/*
 * Takes each placement from rules to points: the calculator's detail is multiplied by the level
 * factor, raised by the bonus percentage and added to the score. GainScore also feeds the level
 * controller, so the level may rise before the event goes out. The high-score check follows, and
 * the finished detail is broadcast last.
 */
#include "core/scoring/ScoreController.h"

#include <algorithm>
#include <cmath>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/placing/PlacingPayload.h"
#include "core/records/HighScoreManager.h"
#include "core/scoring/IScoreBonusProvider.h"
#include "core/scoring/InGameLevelController.h"

namespace zolt {

// Until this has run, placements score with factor 1 and give no experience. A null high-score
// manager only turns the record checks off.
void ScoreController::Initialize(HighScoreManager* highScoreManager, InGameLevelController& levelController) {
  if (GameEnvironment* env = GameEnvironment::Get(*this)) env->Register(*this);
  _highScoreManager = highScoreManager;
  _inGameLevelController = &levelController;
}

void ScoreController::AddScoreBonusProvider(std::shared_ptr<IScoreBonusProvider> provider) {
  if (provider) _scoreBonusProviders.push_back(std::move(provider));
}

void ScoreController::GetScoreOnShapePlacingDone(const PlacingPayload& payload) {
  ScoreDetail detail = _scoreCalculator.GetScore(payload);
  // The level before this placement's experience counts.
  const int32_t factor =
      _inGameLevelController ? static_cast<int32_t>(_inGameLevelController->BonusFactor()) : 1;
  // A shape of size 4 filling 2 lines at combo 2 has 8 + 60 points; at level 3 that makes 204.
  const int32_t raw = (detail.defaultScore + detail.comboScore) * factor;
  const int32_t points = ApplyBonusScore(raw);
  const size_t slot = static_cast<size_t>(std::clamp<int32_t>(payload.numClusterFilled, 0, kLineCounterSlots - 1));
  ++_lineCounters[slot];
  _blockCleared += payload.numBlockCleared;
  // The score must grow before the check below, so that this placement can break a record, and
  // before the broadcast, so that listeners read the new total.
  GainScore(points);
  if (_highScoreManager) {
    const auto [daily, global] = _highScoreManager->CheckHighScore(_currentScore.Value());
    detail.dailyHighScoreUpdated = daily;
    detail.globalHighScoreUpdated = global;
  }
  // The points of this placement alone, with factor and bonus, not the running total.
  detail.scoreSum = points;
  detail.blockCenter = payload.blockCenter;
  detail.boardCenter = payload.boardCenter;
  detail.colorIdx = payload.colorIdx;
  EventBroadcaster::Broadcast(GetScoreEvent(detail));
}

// Adds whole bonus points only and keeps the fraction for the next call: 5 percent of 130 is 6.5,
// so 136 is returned and about 0.5 stays in _bonusResidue.
int32_t ScoreController::ApplyBonusScore(int32_t score) {
  int32_t percent = 0;
  for (const auto& provider : _scoreBonusProviders) percent += provider->GetScoreBonusPercent();
  // Single precision, in this order, so fractions carry over exactly as they add up.
  const float x = static_cast<float>(percent) * 0.01f * static_cast<float>(score) + _bonusResidue;
  _bonusResidue = x;
  if (x >= 1.0f) {
    const float b = std::floor(x);
    _bonusResidue = x - b;
    return score + static_cast<int32_t>(b);
  }
  return score;
}

void ScoreController::GainScore(int32_t points) {
  _currentScore.SetValue(_currentScore.Value() + points);
  // Read before GainExperience below, so the factor divided out is the one the points were
  // multiplied by. 204 points at level 3 give 68; after a rise to level 4 they would give 51.
  const float factor = _inGameLevelController ? _inGameLevelController->BonusFactor() : 1.0f;
  // A level forced to 0 by the debug tools must not divide by zero.
  _defaultScore += factor > 0 ? static_cast<int32_t>(static_cast<float>(points) / factor) : points;
  if (_inGameLevelController) _inGameLevelController->GainExperience(points);
}

void ScoreController::ResetScore() {
  _currentScore.SetValue(0);
  _defaultScore = 0;
  _blockCleared = 0;
  _lineCounters.fill(0);
  // Ends the combo run, so the first clear of the next game counts as combo 1.
  _scoreCalculator.Reset();
}

// Unlike ResetScore, this sets level and experience back too.
void ScoreController::ForceResetScore() {
  ResetScore();
  if (_inGameLevelController) _inGameLevelController->OnEnvironmentReset();
}

void ScoreController::SetCurrentScore(int32_t value) {
  _currentScore.SetValue(value);
  _defaultScore = value / 7;
  if (_highScoreManager) _highScoreManager->CheckHighScore(value);
}

// Raises the score only: no level factor, experience, default score or record check. It also
// empties the line counters.
void ScoreController::GetBonusScore(int32_t points) {
  _currentScore.SetValue(_currentScore.Value() + points);
  _lineCounters.fill(0);
}

Korvi::Save::SaveDict ScoreController::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("score", _currentScore.Value());
  d.Append("default_score", _defaultScore);
  d.Append("block_cleared", _blockCleared);
  d.Append("bonus_residue", _bonusResidue);
  return d;
}

void ScoreController::Load(const Korvi::Save::SaveDict* saveData) {
  const auto score = saveData ? saveData->GetInt32("score") : std::nullopt;
  // Without its score the record is damaged: the game keeps the state it has.
  if (!score) return;
  // Subscribers are told of the restored score. The other values are optional, and one missing
  // from the record keeps its present value.
  _currentScore.SetValue(*score);
  if (auto v = saveData->GetInt32("default_score")) _defaultScore = *v;
  if (auto v = saveData->GetInt32("block_cleared")) _blockCleared = *v;
  if (auto v = saveData->GetSingle("bonus_residue")) _bonusResidue = *v;
}

}  // namespace zolt
