#pragma once
#include "core/modes/StepProcessor.h"

namespace zolt {

class GameEnvironment;
class IScoreGetter;

// The Number mode's check after each turn: the game ends once the score reaches
// the template's target (a target of 0 or less never ends it).
class TargetScoreComparer : public StepProcessor {
 public:
  void Initialize() override;
  engine::Task<bool> Process() override;

 private:
  const IScoreGetter* _scoreController = nullptr;
  GameEnvironment* _gameEnvironment = nullptr;
};

}  // namespace zolt
