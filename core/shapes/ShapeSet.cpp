/*
 * Picks a catalogue shape by weight from a list of ids; the catalogue is asked at draw time, so an
 * id it lacks yields null.
 */
#include "core/shapes/ShapeSet.h"

#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeRandom.h"
#include "core/shapes/WeightedWalk.h"

namespace zolt {

void ShapeSet::CacheWeightSum() {
  if (_weightCached) return;
  _weightSum = 0;
  for (const WeightedShape& e : shapes) _weightSum += e.weight;
  _weightCached = true;
}

const Shape* ShapeSet::GetRandomShape() {
  CacheWeightSum();
  if (shapes.empty()) return nullptr;
  // Weights 2 and 3 give a range of 0 to 5: r = 2 takes the first entry, r = 2.5 the second.
  const float r = ShapeRandom::Range(0.0f, static_cast<float>(_weightSum));
  const size_t i =
      WeightedWalk(std::span<const WeightedShape>(shapes), r, [](size_t, const WeightedShape& e) { return e.weight; });
  return ShapeCatalog::LoadById(shapes[i].shape);
}

const Shape* ShapeSet::GetShape(int id) const {
  for (const WeightedShape& e : shapes)
    if (e.shape == id) return ShapeCatalog::LoadById(id);
  return nullptr;
}

}  // namespace zolt
