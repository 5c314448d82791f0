/*
 * Rejects a set as soon as its matches with the listed ids exceed the limit; null shapes don't
 * count.
 */
#include "core/shapes/conditions/LimitCount.h"

#include "core/shapes/Shape.h"

namespace zolt {

bool LimitCount::Check(const std::vector<const Shape*>& shapes, GameEnvironment&) {
  int count = 0;
  for (const Shape* s : shapes) {
    if (!s) continue;
    for (int id : shapesToLimit)
      if (s->Id() == id && ++count > _limitCount) return false;
  }
  return true;
}

}  // namespace zolt
