#pragma once
#include "engine/reactive/ReactiveProperty.h"

namespace zolt {

// The total of all game scores.
class ScoreAccumulator {
 public:
  // Binds the record afresh to the running engine's store.
  static void Initialize();
  static const engine::ReactiveProperty<int>& AccumulatedScore();
  static void AccumulateScore(int value);
};

}  // namespace zolt
