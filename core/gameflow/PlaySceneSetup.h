#pragma once
#include "core/gameflow/NormalGamePlayLoader.h"

namespace zolt {

class GameEnvironment;
class HighScoreManager;
class InGameLevelController;

// The set-up steps every mode's loader shares, in the order they depend on each
// other.
struct PlaySceneSetup {
  // The board view, the placement indicator, placing, drag input, the progress
  // check and the score controller (registered as itself and as IScoreGetter).
  static void BoardAndScore(GameEnvironment& env, const NormalGamePlayLoader::Parts& p,
                            InGameLevelController& level, HighScoreManager* scoreHighScores);
  // The board's step processors, and the board's clear-all through the remover.
  static void StepProcessors(GameEnvironment& env, const NormalGamePlayLoader::Parts& p);
};

}  // namespace zolt
