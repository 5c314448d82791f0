#include "core/gameflow/NormalGamePlayLoader.h"

#include <stdexcept>

#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/placing/UniquePlaceIndicator.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"
#include "core/gameflow/GameOverInterruptController.h"

namespace zolt {

NormalGamePlayLoader::NormalGamePlayLoader(Parts parts) : p_(parts) {}

NormalGamePlayLoader::~NormalGamePlayLoader() = default;

void NormalGamePlayLoader::SetupBeforeLoad() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) throw std::logic_error("NormalGamePlayLoader :: no GameEnvironment above the loader");
  levelController_ = std::make_unique<InGameLevelController>();
  env->Register(*levelController_);
  if (p_.stepCounter) env->Register(*p_.stepCounter);

  p_.blocks->Initialize();
  p_.board->Initialize(p_.camera, *p_.visualizer, *p_.blocks);
  p_.indicator->Initialize(*p_.board);

  p_.handler->Initialize(*p_.board);
  p_.input->Initialize(*p_.handler, *p_.board);
  p_.monitor->Initialize(*p_.input, *p_.tray);
  auto placingDone = p_.handler->OnPlacingDone();
  p_.score->Initialize(placingDone, p_.highScoreManager, *levelController_);
  // Readers find the score controller as itself and, the dealing rules and the
  // target check, through its interface. Its object need not sit under the
  // registry's, so the loader registers it rather than relying on its own lookup.
  env->Register<ScoreController>(*p_.score);
  env->Register<IScoreGetter>(*p_.score);

  if (p_.uniqueIndicator) p_.uniqueIndicator->Initialize(*p_.input, *p_.indicator);
  p_.playTimer->Initialize();
  p_.gameOverHandler->Initialize(*p_.score, *levelController_, p_.highScoreManager, *p_.tray);
  p_.tray->Initialize(*p_.shapes, *p_.blocks);
  p_.sequencePlayer->Initialize(*p_.blocks);

  p_.stepProcessorGroup->Initialize();
  // The board's clear-all (restart, loading a board) uses the remover's stagger.
  if (env->Has<BlockRemover>()) {
    BlockRemover* remover = &env->Get<BlockRemover>();
    p_.board->SetForceRemover([remover](std::vector<BlockObject*> blocks) { remover->ForceRemoveAllBlocks(blocks); });
  }

  NormalGamePlayPipeline::Parts parts;
  parts.gameOverHandler = p_.gameOverHandler;
  parts.gameOverSequencePlayer = p_.sequencePlayer;
  parts.gameOverUI = p_.gameOverUI;
  parts.stepProcessorGroup = p_.stepProcessorGroup;
  parts.gameOverInterruptController = p_.interruptController;
  p_.pipeline->Initialize(*p_.tray, *p_.monitor, p_.input, parts);
}

void NormalGamePlayLoader::SetupAfterLoad() {
  if (p_.scoreDisplay) p_.scoreDisplay->Initialize(*p_.score, *levelController_);
}

}  // namespace zolt
