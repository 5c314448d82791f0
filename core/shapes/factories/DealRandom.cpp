/*
 * Holds one process-wide override for the integer draws of the dealing rules, separate from those
 * in ShapeRandom; without it the engine's global generator answers.
 */
#include "core/shapes/factories/DealRandom.h"

#include "engine/core/Random.h"

namespace zolt {

namespace {
DealRandom::Source& Override() {
  static DealRandom::Source source;
  return source;
}
}  // namespace

int DealRandom::Range(int minInclusive, int maxExclusive) {
  if (auto& s = Override()) return s(minInclusive, maxExclusive);
  return engine::Random::Global().Range(minInclusive, maxExclusive);
}

void DealRandom::SetSource(Source source) { Override() = std::move(source); }

}  // namespace zolt
