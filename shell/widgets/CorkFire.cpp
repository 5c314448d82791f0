/*
 * Moves a cork one level up the hierarchy and launches it as a body, then restores the parent and
 * position remembered at launch.
 */
#include "shell/widgets/CorkFire.h"

#include "engine/scene/GameObject.h"

namespace zolt {

void CorkFire::Fire() {
  engine::Transform& t = gameObject().transform();
  const engine::Vec3 p = t.localPosition();
  // Saved before SetParent, because a local position holds only relative to the parent it was read
  // under.
  originalPosition = {p.x, p.y};
  originalParent = t.parent();
  t.SetParent(originalParent ? originalParent->parent() : nullptr);
  t.SetLocalScale({1, 1, 1});
  if (engine::BallisticBody* body = rigidbody2D.get()) {
    body->simulated = true;
    body->velocity = velocity;
  }
}

void CorkFire::ReturnToOriginalPosition() {
  engine::Transform& t = gameObject().transform();
  t.SetParent(originalParent, false);
  t.SetLocalPosition({originalPosition.x, originalPosition.y, t.localPosition().z});
  if (engine::BallisticBody* body = rigidbody2D.get()) body->simulated = false;
}

}  // namespace zolt
