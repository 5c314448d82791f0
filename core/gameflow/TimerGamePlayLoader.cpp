/*
 * Wires a timed game as a Normal one with a countdown added. SetupBeforeLoad runs the shared steps
 * with the Normal game-over handler and finally connects the timer to the level controller, tray
 * and pipeline. SetupAfterLoad binds the displays to the score, the bests and the countdown, and
 * needs the level controller made in the first stage.
 */
#include "core/gameflow/TimerGamePlayLoader.h"

#include <stdexcept>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/gameflow/GameOverTimer.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/PlaySceneSetup.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/gameflow/GameOverInterruptController.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/UniquePlaceIndicator.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"

namespace zolt {

TimerGamePlayLoader::TimerGamePlayLoader(Parts parts) : p_(parts) {}

TimerGamePlayLoader::~TimerGamePlayLoader() = default;

void TimerGamePlayLoader::SetupBeforeLoad() {
  // Both are dereferenced further down, so they are checked before anything is registered.
  if (!p_.gameOverHandler || !p_.gameOverTimer) throw std::logic_error("TimerGamePlayLoader :: missing parts");
  GameEnvironment& env = PlaySceneSetup::Registry(*this, p_, levelController_);
  PlaySceneSetup::BoardAndScore(env, p_, *levelController_, p_.highScoreManager);

  if (p_.uniqueIndicator) p_.uniqueIndicator->Initialize(*p_.input, *p_.indicator);
  // Counted like the other modes, so that a game's play time starts from zero.
  p_.playTimer->Initialize();
  // The Normal handler settles this mode too, so coins, missions and high scores follow the same
  // path.
  p_.gameOverHandler->Initialize(*p_.score, *levelController_, p_.highScoreManager, *p_.tray);
  p_.tray->Initialize(*p_.shapes, *p_.blocks);
  p_.sequencePlayer->Initialize(*p_.blocks);
  // Lines are cleared as in the Normal mode.
  PlaySceneSetup::StepProcessors(env, p_);
  PlaySceneSetup::Pipeline(p_, *p_.gameOverHandler);
  // Comes last because the timer is handed the tray and the pipeline, both initialized above.
  p_.gameOverTimer->Initialize(*levelController_, *p_.tray, *p_.pipeline);
}

void TimerGamePlayLoader::SetupAfterLoad() {
  // Without displays there is nothing to bind; the timer itself was already connected before
  // loading.
  if (!p_.displays) return;
  p_.displays->InitializeWithHighScore(*p_.score, *levelController_, p_.highScoreManager);
  p_.displays->InitializeCountdown(*p_.gameOverTimer);
}

}  // namespace zolt
