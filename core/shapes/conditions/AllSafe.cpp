/*
 * Tests each shape of a set on its own, not placed one after another, and rejects the set at the
 * first null or unplaceable one.
 */
#include "core/shapes/conditions/AllSafe.h"

#include "core/environment/GameEnvironment.h"
#include "core/placing/ShapePlaceChecker.h"

namespace zolt {

bool AllSafe::Check(const std::vector<const Shape*>& shapes, GameEnvironment& environment) {
  const ShapePlaceChecker& checker = environment.Get<ShapePlaceChecker>();
  for (const Shape* s : shapes)
    if (!s || !checker.CheckCanPlaceAnywhere(*s)) return false;
  return true;
}

}  // namespace zolt
