/*
 * Accepts a set at the first shape the place checker can fit; null shapes are skipped, so a set of
 * only nulls fails.
 */
#include "core/shapes/conditions/PlaceAtLeastOne.h"

#include "core/environment/GameEnvironment.h"
#include "core/placing/ShapePlaceChecker.h"

namespace zolt {

bool PlaceAtLeastOne::Check(const std::vector<const Shape*>& shapes, GameEnvironment& environment) {
  const ShapePlaceChecker& checker = environment.Get<ShapePlaceChecker>();
  for (const Shape* s : shapes)
    if (s && checker.CheckCanPlaceAnywhere(*s)) return true;
  return false;
}

}  // namespace zolt
