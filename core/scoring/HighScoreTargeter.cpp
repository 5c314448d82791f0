/*
 * Moves the score to beat along as the high-score manager reports broken records. Every change
 * goes through SetTargetScore, so listeners hear of each step, resets included.
 */
#include "core/scoring/HighScoreTargeter.h"

#include "core/environment/GameEnvironment.h"
#include "core/records/HighScoreManager.h"

namespace zolt {

HighScoreTargeter::HighScoreTargeter(GameEnvironment& environment, HighScoreManager& highScoreManager)
    : _highScoreManager(&highScoreManager) {
  environment.Register(*this);
  // No listener can be attached during construction, so the starting target has to be read through
  // TargetScore.
  SetTargetScore(_highScoreManager->DailyHighScore().Value());
  dailyBroken_ = _highScoreManager->OnDailyHighScoreBroken.Subscribe([this] { UpdateTargetScoreToGlobal(); });
  globalBroken_ = _highScoreManager->OnGlobalHighScoreBroken.Subscribe([this] { RemoveTargetScore(); });
}

void HighScoreTargeter::SetTargetScore(int value) {
  // Stored before the event, so a listener that calls TargetScore gets the new value.
  _targetScore = value;
  _onTargetScoreUpdated.Invoke(value);
}

void HighScoreTargeter::UpdateTargetScoreToGlobal() { SetTargetScore(_highScoreManager->GlobalHighScore().Value()); }

void HighScoreTargeter::OnEnvironmentReset() { SetTargetScore(_highScoreManager->DailyHighScore().Value()); }

}  // namespace zolt
