/*
 * Compares the current score with the template's target, both read afresh in Process.
 */
#include "core/modes/TargetScoreComparer.h"

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameTemplate.h"
#include "core/scoring/IScoreGetter.h"

namespace zolt {

void TargetScoreComparer::Initialize() {
  _gameEnvironment = GameEnvironment::Get(*this);
  if (_gameEnvironment) _scoreController = &_gameEnvironment->Get<IScoreGetter>();
  _shouldProcess = true;
}

engine::Task<bool> TargetScoreComparer::Process() {
  const int target = _gameEnvironment->Get<GameTemplate>().targetScore;
  // With a target of 100, a score of 99 goes on and 100 ends the game.
  co_return target <= 0 || _scoreController->CurrentScore().Value() < target;
}

}  // namespace zolt
