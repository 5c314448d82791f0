/*
 * Wires a target-score game from the shared setup steps and its own game-over handler.
 * SetupBeforeLoad connects the parts and keeps the high scores out of the scoring; SetupAfterLoad
 * reads the target from the registered template and hands it to the displays. The second stage
 * depends on the level controller made in the first.
 */
#include "core/gameflow/NumberGamePlayLoader.h"

#include <stdexcept>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/gameflow/GameTemplate.h"
#include "core/gameflow/NumberGameOverHandler.h"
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

NumberGamePlayLoader::NumberGamePlayLoader(Parts parts) : p_(parts) {}

NumberGamePlayLoader::~NumberGamePlayLoader() = default;

void NumberGamePlayLoader::SetupBeforeLoad() {
  // Checked before anything is registered or initialized, so a missing handler fails with nothing
  // half set up.
  if (!p_.numberGameOverHandler) throw std::logic_error("NumberGamePlayLoader :: no game-over handler");
  GameEnvironment& env = PlaySceneSetup::Registry(*this, p_, levelController_);
  // The score of a target game is not measured against the bests.
  PlaySceneSetup::BoardAndScore(env, p_, *levelController_, nullptr);

  if (p_.uniqueIndicator) p_.uniqueIndicator->Initialize(*p_.input, *p_.indicator);
  // Takes the place of the gameOverHandler field in the base Parts, which this setup does not
  // read.
  p_.numberGameOverHandler->Initialize(*p_.score, *levelController_, *p_.tray, *p_.playTimer);
  p_.tray->Initialize(*p_.shapes, *p_.blocks);
  p_.sequencePlayer->Initialize(*p_.blocks);
  PlaySceneSetup::StepProcessors(env, p_);
  PlaySceneSetup::Pipeline(p_, *p_.numberGameOverHandler);
  p_.playTimer->Initialize();
}

void NumberGamePlayLoader::SetupAfterLoad() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  const int target = env && env->Has<GameTemplate>() ? env->Get<GameTemplate>().targetScore : 0;
  // Created even without displays, so Targeter is non-null after this stage and null before it.
  // The displays are given a reference to an object the loader owns, so the loader must outlive
  // their use of it.
  targeter_ = std::make_unique<TargetScoreManager>(target);
  if (p_.displays) p_.displays->InitializeWithTarget(*p_.score, *levelController_, *targeter_);
}

}  // namespace zolt
