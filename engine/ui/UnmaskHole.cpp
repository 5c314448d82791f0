/*
 * Takes the hole from the target's current world rectangle; one without area counts as none.
 */
#include "engine/ui/UnmaskHole.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool UnmaskHole::HoleRect(RectF& out) const {
  RectTransform* t = target_.get();
  if (!t) return false;
  out = t->WorldRect();
  return out.w > 0 && out.h > 0;
}

}  // namespace engine
