/*
 * Routes the shape draws through a replaceable source for each number type, falling back to the
 * engine's global generator while none is set. The sources are process-wide state.
 */
#include "core/shapes/ShapeRandom.h"

#include "engine/core/Random.h"

namespace zolt {

namespace {
ShapeRandom::Source& FloatOverride() {
  static ShapeRandom::Source source;
  return source;
}
ShapeRandom::IntSource& IntOverride() {
  static ShapeRandom::IntSource source;
  return source;
}
}  // namespace

float ShapeRandom::Range(float minInclusive, float maxInclusive) {
  // The source's result is returned as it is, so a scripted one must keep to the bounds itself.
  if (auto& s = FloatOverride()) return s(minInclusive, maxInclusive);
  return engine::Random::Global().Range(minInclusive, maxInclusive);
}

int ShapeRandom::Range(int minInclusive, int maxExclusive) {
  if (auto& s = IntOverride()) return s(minInclusive, maxExclusive);
  return engine::Random::Global().Range(minInclusive, maxExclusive);
}

void ShapeRandom::SetSource(Source source) { FloatOverride() = std::move(source); }
void ShapeRandom::SetIntSource(IntSource source) { IntOverride() = std::move(source); }

}  // namespace zolt
