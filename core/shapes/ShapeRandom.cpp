#include "core/shapes/ShapeRandom.h"

#include "engine/core/Random.h"

namespace zolt {

namespace {
ShapeRandom::Source& Override() {
  static ShapeRandom::Source source;
  return source;
}
}  // namespace

float ShapeRandom::Range(float minInclusive, float maxInclusive) {
  if (auto& s = Override()) return s(minInclusive, maxInclusive);
  return engine::Random::Global().Range(minInclusive, maxInclusive);
}

void ShapeRandom::SetSource(Source source) { Override() = std::move(source); }

}  // namespace zolt
