/*
 * Rewrites the label on each update from the score controller, the high score manager and an
 * optional average callback.
 */
#include "shell/debug/DefaultScoreData.h"

#include <fmt/format.h>

#include "core/records/HighScoreManager.h"
#include "core/scoring/ScoreController.h"

namespace zolt {

std::string DefaultScoreData::Format(int current, int globalDefault, float average) {
  return fmt::format("Current default score :: {0} \n", current) +
         fmt::format("Global default highscore :: {0} \n", globalDefault) +
         fmt::format("Average default score :: {0}", average);
}

void DefaultScoreData::Update() {
  engine::Text* t = text.get();
  // Without the label or either source the old text stays; a missing average callback only counts
  // as zero.
  if (!t || !scoreController || !highScoreManager) return;
  t->SetText(Format(scoreController->DefaultScore(), highScoreManager->DefaultGlobalHighScore(),
                    defaultScoreAverage ? defaultScoreAverage() : 0.0f));
}

}  // namespace zolt
