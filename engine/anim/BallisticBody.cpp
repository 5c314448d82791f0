/*
 * Moves a thrown body each frame by its own velocity and gravity, without collisions.
 */
#include "engine/anim/BallisticBody.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

void BallisticBody::Step(float dt) {
  if (!simulated || dt <= 0) return;
  // Velocity is updated first, so the move below already uses it; z is kept.
  velocity = velocity + gravity * dt;
  Transform& t = gameObject().transform();
  const Vec3 p = t.position();
  t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

void BallisticBody::Update() { Step(Time::deltaTime()); }

}  // namespace engine
