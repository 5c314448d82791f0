#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Cuts the target's rectangle out of the image on the same object (a dimming
// overlay): the image draws everywhere but the hole, and touches inside the hole go
// through to whatever lies beneath. The hole follows the target as it moves.
class UnmaskHole : public Component {
 public:
  RectTransform* target() const { return target_.get(); }
  void SetTarget(RectTransform* t) { target_.Reset(t); }
  // Canvas rectangle of the hole, or false when there is none (no target, or the
  // target was destroyed).
  bool HoleRect(RectF& out) const;

 private:
  ComponentRef<RectTransform> target_;
};

}  // namespace engine
