/*
 * Wires a Normal game's scene in two stages. SetupBeforeLoad connects the parts through the shared
 * steps of PlaySceneSetup and this mode's own, and SetupAfterLoad binds the score display. The
 * first has to run first, since it creates the level controller that the second dereferences.
 */
#include "core/gameflow/NormalGamePlayLoader.h"

#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/PlaySceneSetup.h"
#include "core/modes/PlayTimer.h"
#include "core/placing/UniquePlaceIndicator.h"
#include "core/scoring/InGameLevelController.h"
#include "core/tray/ShapeObjectPanel.h"

namespace zolt {

NormalGamePlayLoader::NormalGamePlayLoader(Parts parts) : p_(parts) {}

// Defined here, where InGameLevelController is a complete type, as the unique_ptr member needs
// that to destroy it.
NormalGamePlayLoader::~NormalGamePlayLoader() = default;

void NormalGamePlayLoader::SetupBeforeLoad() {
  GameEnvironment& env = PlaySceneSetup::Registry(*this, p_, levelController_);
  PlaySceneSetup::BoardAndScore(env, p_, *levelController_, p_.highScoreManager);
  if (p_.uniqueIndicator) p_.uniqueIndicator->Initialize(*p_.input, *p_.indicator);
  p_.playTimer->Initialize();
  p_.gameOverHandler->Initialize(*p_.score, *levelController_, p_.highScoreManager, *p_.tray);
  p_.tray->Initialize(*p_.shapes, *p_.blocks);
  p_.sequencePlayer->Initialize(*p_.blocks);
  PlaySceneSetup::StepProcessors(env, p_);
  PlaySceneSetup::Pipeline(p_, *p_.gameOverHandler);
}

void NormalGamePlayLoader::SetupAfterLoad() {
  if (p_.scoreDisplay) p_.scoreDisplay->Initialize(*p_.score, *levelController_);
}

}  // namespace zolt
