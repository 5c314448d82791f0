#include "core/gameflow/PlaySceneSetup.h"

#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/scoring/ScoreController.h"

namespace zolt {

void PlaySceneSetup::BoardAndScore(GameEnvironment& env, const NormalGamePlayLoader::Parts& p,
                                   InGameLevelController& level, HighScoreManager* scoreHighScores) {
  p.blocks->Initialize();
  p.board->Initialize(p.camera, *p.visualizer, *p.blocks);
  p.indicator->Initialize(*p.board);
  p.handler->Initialize(*p.board);
  p.input->Initialize(*p.handler, *p.board);
  p.monitor->Initialize(*p.input, *p.tray);
  auto placingDone = p.handler->OnPlacingDone();
  p.score->Initialize(placingDone, scoreHighScores, level);
  env.Register<ScoreController>(*p.score);
  env.Register<IScoreGetter>(*p.score);
}

void PlaySceneSetup::StepProcessors(GameEnvironment& env, const NormalGamePlayLoader::Parts& p) {
  p.stepProcessorGroup->Initialize();
  if (env.Has<BlockRemover>()) {
    BlockRemover* remover = &env.Get<BlockRemover>();
    p.board->SetForceRemover([remover](std::vector<BlockObject*> blocks) { remover->ForceRemoveAllBlocks(blocks); });
  }
}

}  // namespace zolt
