/*
 * Gathers one game's record from two places: the objects the handler has pointed the builder at,
 * and the static state of the starter, the counters and the play timer. Build only reads, so the
 * record shows the values at the moment of the call.
 */
#include "core/gameflow/GamePayloadBuilder.h"

#include "core/environment/GameContextData.h"
#include "core/gameflow/GameStarter.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/records/PlayCounter.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/IScoreGetter.h"
#include "core/scoring/InGameLevelController.h"
#include "core/tray/ShapeObjectPanel.h"

namespace zolt {

GameCompletePayload GamePayloadBuilder::Build() const {
  GameCompletePayload p;
  p.gameMode = GameStarter::GameMode();
  p.templateIdx = GameStarter::TemplateIdx();
  // score, level and tray are used without a null check, so the handler must set them before
  // Build; only the two counters may be left out.
  p.score = score->CurrentScore().Value();
  p.defaultScore = score->DefaultScore();
  p.level = level->Level;
  p.setCount = tray->RoundOfSet();
  p.setSizeSum = tray->SetSizeSum;
  p.playCount = PlayCounter::PlayCount().Value();
  p.gameOverCount = PlayCounter::GameOverCount();
  p.playTime = PlayTimer::Timer;
  p.Ts = GameContextData::Ts();
  p.blockCleared = score->BlockCleared();
  p.step = stepCounter ? stepCounter->StepCount() : 0;
  if (comboCounter) {
    const ComboCounter::CountingData& d = comboCounter->Data;
    int* combos[] = {&p.combo_2, &p.combo_3, &p.combo_4, &p.combo_5, &p.combo_6, &p.combo_7, &p.combo_8, &p.combo_9};
    // The table starts at combo_2, hence the shift: n = 2 writes combos[0] and n = 9 writes
    // combos[7]. The bounds and the list must change together.
    for (int n = 2; n <= 9; ++n) *combos[n - 2] = d.GetCombo(n);
    int* multis[] = {&p.multi_1, &p.multi_2, &p.multi_3, &p.multi_4, &p.multi_5, &p.multi_6};
    for (int n = 1; n <= 6; ++n) *multis[n - 1] = d.GetMulti(n);
  }
  return p;
}

}  // namespace zolt
