#pragma once
#include "core/events/GameCompletePayload.h"

namespace zolt {

class ComboCounter;
class InGameLevelController;
class ShapeObjectPanel;
class StepCounter;
class IScoreGetter;

// The fields of a game's record that every handler fills the same way: mode and
// template, score, level, sets dealt, counts, times, blocks, steps, combos and
// multis. What differs by handler (coins, clear, flags, items...) stays at its
// default for the handler to set.
struct GamePayloadBuilder {
  const IScoreGetter* score = nullptr;
  const InGameLevelController* level = nullptr;
  const ShapeObjectPanel* tray = nullptr;
  const StepCounter* stepCounter = nullptr;    // may be null: step 0
  const ComboCounter* comboCounter = nullptr;  // may be null: combos and multis 0

  GameCompletePayload Build() const;
};

}  // namespace zolt
