#include "core/scoring/SkinBonusSceneExtension.h"

#include <memory>

#include "core/gameflow/GamePlayLoader.h"
#include "core/scoring/ScoreController.h"
#include "core/scoring/SkinScoreBonusProvider.h"

namespace zolt {

void SkinBonusSceneExtension::Build(GameSceneContext& context) {
  if (context.mode != GameMode::Normal || !context.playLoader || !context.score) return;
  ScoreController* score = context.score;
  const SkinBonusManager* bonus = &skinBonusManager_;
  std::function<bool()> unlocked = footerPanelUnlocked_;
  // Runs with the mode's own set-up, before the game is continued or laid out.
  context.playLoader->AddSetup([score, bonus, unlocked](GameEnvironment&) {
    if (unlocked && unlocked()) score->AddScoreBonusProvider(std::make_shared<SkinScoreBonusProvider>(*bonus));
  });
}

}  // namespace zolt
