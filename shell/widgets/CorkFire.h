#pragma once
#include "engine/anim/BallisticBody.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

// A cork that flies off (animation or button events call Fire) and comes back.
class CorkFire : public engine::Component {
 public:
  engine::ComponentRef<engine::BallisticBody> rigidbody2D;
  engine::Vec2 velocity{3, 5};

  void Fire();
  void ReturnToOriginalPosition();

 private:
  engine::Transform* originalParent = nullptr;
  engine::Vec2 originalPosition;
};

}  // namespace zolt
