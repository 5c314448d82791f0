#pragma once
#include <memory>

#include "core/gameflow/NormalGamePlayLoader.h"

namespace zolt {

class GameEnvironment;
class GameOverHandler;
class HighScoreManager;
class InGameLevelController;

// The set-up steps every mode's loader shares, in the order they depend on each
// other.
struct PlaySceneSetup {
  // The registry a loader runs in (a logic error without one), with the game's
  // level controller, made here, and the step counter registered.
  static GameEnvironment& Registry(const engine::Component& loader, const NormalGamePlayLoader::Parts& p,
                                   std::unique_ptr<InGameLevelController>& level);
  // The board view, the placement indicator, placing, drag input, the progress
  // check and the score controller (registered as itself and as IScoreGetter).
  static void BoardAndScore(GameEnvironment& env, const NormalGamePlayLoader::Parts& p,
                            InGameLevelController& level, HighScoreManager* scoreHighScores);
  // The board's step processors, and the board's clear-all through the remover.
  static void StepProcessors(GameEnvironment& env, const NormalGamePlayLoader::Parts& p);
  // The turn loop, ending through the mode's handler.
  static void Pipeline(const NormalGamePlayLoader::Parts& p, GameOverHandler& handler);
};

}  // namespace zolt
