/*
 * Keeps a running score total in one stored record, bound on first use by whichever accessor comes
 * first.
 */
#include "core/records/ScoreAccumulator.h"

#include <memory>

#include "framework/records/RecordIntProperty.h"

namespace zolt {

namespace {
std::unique_ptr<Korvi::RecordIntProperty>& Slot() {
  static std::unique_ptr<Korvi::RecordIntProperty> accumulated;
  return accumulated;
}
}  // namespace

// Replaces the record, so references returned earlier by AccumulatedScore end with the old one.
void ScoreAccumulator::Initialize() { Slot() = std::make_unique<Korvi::RecordIntProperty>("score_accumulated_v2", 0); }

const engine::ReactiveProperty<int>& ScoreAccumulator::AccumulatedScore() {
  if (!Slot()) Initialize();
  return *Slot();
}

void ScoreAccumulator::AccumulateScore(int value) {
  if (!Slot()) Initialize();
  // Adds to the stored total, so each game's score must be passed in once.
  Slot()->SetValue(Slot()->Value() + value);
}

}  // namespace zolt
