/*
 * Holds the wiring steps that the Normal, Number and Timer loaders call in the same order:
 * Registry, BoardAndScore, StepProcessors, Pipeline. The first creates the level controller and
 * returns the environment that the next two register into or search. Before StepProcessors a
 * loader initializes its own game-over handler, the tray and the sequence player. The functions
 * keep no state; what they create or connect lives in the loader, the scene parts or the
 * environment.
 */
#include "core/gameflow/PlaySceneSetup.h"

#include <stdexcept>

#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverInterruptController.h"
#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/modes/StepCounter.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"

namespace zolt {

// The controller is handed back through the level argument, so the loader owns it while the
// environment holds the registration. The environment is checked first: on a throw, level is left
// as it was.
GameEnvironment& PlaySceneSetup::Registry(const engine::Component& loader, const NormalGamePlayLoader::Parts& p,
                                          std::unique_ptr<InGameLevelController>& level) {
  GameEnvironment* env = GameEnvironment::Get(loader);
  if (!env) throw std::logic_error("GamePlayLoader :: no GameEnvironment above the loader");
  level = std::make_unique<InGameLevelController>();
  env->Register(*level);
  if (p.stepCounter) env->Register(*p.stepCounter);
  return *env;
}

void PlaySceneSetup::BoardAndScore(GameEnvironment& env, const NormalGamePlayLoader::Parts& p,
                                   InGameLevelController& level, HighScoreManager* scoreHighScores) {
  // The order follows the arguments: the blocks come before the board that takes them, the board
  // before the indicator, handler and input, and the handler before the input. The monitor is
  // given the tray here although the loaders initialize the tray later.
  p.blocks->Initialize();
  p.board->Initialize(p.camera, *p.visualizer, *p.blocks);
  p.indicator->Initialize(*p.board);
  p.handler->Initialize(*p.board);
  p.input->Initialize(*p.handler, *p.board);
  p.monitor->Initialize(*p.input, *p.tray);
  // The score controller is given the handler's placing-done event, so this follows the handler's
  // own initialization.
  auto placingDone = p.handler->OnPlacingDone();
  p.score->Initialize(placingDone, scoreHighScores, level);
  // Readers find the score controller as itself and, the dealing rules and the
  // target check, through its interface. Its object need not sit under the
  // registry's, so the loader registers it rather than relying on its own lookup.
  env.Register<ScoreController>(*p.score);
  env.Register<IScoreGetter>(*p.score);
}

void PlaySceneSetup::StepProcessors(GameEnvironment& env, const NormalGamePlayLoader::Parts& p) {
  // Runs before the lookup below, so a remover that gets registered during this step is found.
  p.stepProcessorGroup->Initialize();
  // The board's clear-all (restart, loading a board) uses the remover's stagger.
  if (env.Has<BlockRemover>()) {
    // The callback keeps a raw pointer to the registered remover, so the remover must stay alive
    // as long as the board may call it. Without a remover no callback is set.
    BlockRemover* remover = &env.Get<BlockRemover>();
    p.board->SetForceRemover([remover](std::vector<BlockObject*> blocks) { remover->ForceRemoveAllBlocks(blocks); });
  }
}

// The handler is a separate argument because it differs by mode: Number passes its own, while
// Normal and Timer pass the one in Parts.
void PlaySceneSetup::Pipeline(const NormalGamePlayLoader::Parts& p, GameOverHandler& handler) {
  NormalGamePlayPipeline::Parts parts;
  parts.gameOverHandler = &handler;
  parts.gameOverSequencePlayer = p.sequencePlayer;
  parts.gameOverUI = p.gameOverUI;
  parts.stepProcessorGroup = p.stepProcessorGroup;
  parts.gameOverInterruptController = p.interruptController;
  p.pipeline->Initialize(*p.tray, *p.monitor, p.input, parts);
}

}  // namespace zolt
