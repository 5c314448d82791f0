/*
 * Picks each shape independently from the whole catalogue, so one pull can repeat a shape; an
 * empty catalogue yields an empty result whatever the count.
 */
#include "core/scene/CatalogShapeFactory.h"

#include "core/shapes/ShapeCatalog.h"
#include "engine/core/Random.h"

namespace zolt {

std::vector<const Shape*> CatalogShapeFactory::PullShapesImpl(int count) {
  const std::vector<const Shape*> all = ShapeCatalog::All();
  std::vector<const Shape*> out;
  if (all.empty()) return out;
  for (int i = 0; i < count; ++i)
    out.push_back(all[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(all.size())))]);
  return out;
}

}  // namespace zolt
