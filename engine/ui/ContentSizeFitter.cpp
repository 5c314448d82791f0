/*
 * Resizes a rectangle one axis at a time to its minimum or preferred size, reporting whether
 * anything changed.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool ContentSizeFitter::Fit() {
  bool changed = false;
  RectTransform& rt = RectTransform::Ensure(gameObject());
  for (int axis = 0; axis < 2; ++axis) {
    FitMode m = axis == 0 ? horizontalFit : verticalFit;
    if (m == FitMode::Unconstrained) continue;
    // Asked afresh for each axis, so the vertical query runs after any new width has been set.
    Vec2 want = m == FitMode::MinSize ? LayoutRebuilder::MinSize(rt) : LayoutRebuilder::PreferredSize(rt);
    float v = axis == 0 ? want.x : want.y;
    float now = axis == 0 ? rt.size().x : rt.size().y;
    if (v != now) {
      rt.SetSizeWithCurrentAnchors(axis, v);
      changed = true;
    }
  }
  return changed;
}

}  // namespace engine
