/*
 * Describes the score of one placement: its parts, the combo state, positions and any new high
 * scores.
 */
#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace zolt {

enum class ScoreType { Single = 0, Combo = 1, Multiple = 2, None = 3 };

// One placement's score, carried by GetScoreEvent.
struct ScoreDetail {
  int32_t defaultScore = 0;
  int32_t comboScore = 0;
  int32_t scoreSum = 0;
  int32_t multi = 0;
  int32_t comboCounter = 0;
  ScoreType scoreType = ScoreType::Single;
  engine::Vec2 blockCenter;
  engine::Vec2 boardCenter;
  bool globalHighScoreUpdated = false;
  bool dailyHighScoreUpdated = false;
  int32_t colorIdx = 0;

  // A counter of 1 is a single clear in a row and no combo yet; 2 is the first that counts.
  bool IsCombo() const { return comboCounter > 1; }
};

}  // namespace zolt
