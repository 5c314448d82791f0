/*
 * Draws a shape in two weighted steps: the line picks one of its sets, then that set picks the
 * shape.
 */
#include "core/shapes/ShapeFactoryLine.h"

#include "core/shapes/ShapeRandom.h"
#include "core/shapes/WeightedWalk.h"

namespace zolt {

void ShapeFactoryLine::CacheWeightSum() {
  // The walk reads the weights afresh while the sum stays cached, so weights must not change after
  // the first draw.
  if (_weightCached) return;
  _shapeSetsWeightSum = 0;
  for (const WeightedShapeSet& e : shapeSets) _shapeSetsWeightSum += e.weight;
  _weightCached = true;
}

const Shape* ShapeFactoryLine::DrawFrom(size_t chosen) {
  if (shapeSets.empty()) return nullptr;
  // An entry without a set falls back to the last entry.
  ShapeSet* set = shapeSets[chosen].shapeSet.get();
  if (!set) set = shapeSets.back().shapeSet.get();
  return set ? set->GetRandomShape() : nullptr;
}

const Shape* ShapeFactoryLine::GetRandomShape() {
  CacheWeightSum();
  const float r = ShapeRandom::Range(0.0f, static_cast<float>(_shapeSetsWeightSum));
  return DrawFrom(WeightedWalk(std::span<const WeightedShapeSet>(shapeSets), r,
                               [](size_t, const WeightedShapeSet& e) { return e.weight; }));
}

const Shape* ShapeFactoryLine::GetRandomShapeWithInforcement(std::span<const int> inforcements) {
  CacheWeightSum();
  int total = _shapeSetsWeightSum;
  for (int v : inforcements) total += v;
  const float r = ShapeRandom::Range(0.0f, static_cast<float>(total));
  return DrawFrom(WeightedWalk(std::span<const WeightedShapeSet>(shapeSets), r,
                               [&](size_t i, const WeightedShapeSet& e) {
                                 // Weights 3 and 1 with reinforcements {0, 4} total 8: r = 5
                                 // passes the first set at 3 and stops at the second, where the
                                 // sum is 8. Sets past the end of the reinforcements keep their
                                 // plain weight.
                                 return e.weight + (i < inforcements.size() ? inforcements[i] : 0);
                               }));
}

}  // namespace zolt
