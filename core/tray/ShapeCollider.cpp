/*
 * Keeps a shared list of enabled colliders and tests a world point against it. Enabling appends,
 * disabling or destroying removes, and a lookup stops at the first hit.
 */
#include "core/tray/ShapeCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace zolt {

std::vector<ShapeCollider*>& ShapeCollider::Active() {
  static std::vector<ShapeCollider*> active;
  return active;
}

bool ShapeCollider::ContainsWorldPoint(engine::Vec2 world) const {
  const engine::Vec3 scale = transform().lossyScale();
  const engine::Vec2 centre = transform().position().xy();
  // Half extents: a size of 2 at scale -1.5 gives 1.5, as abs keeps a mirrored box hittable.
  // Points on the edge count as inside.
  const float hw = std::abs(size_.x * scale.x) * 0.5f, hh = std::abs(size_.y * scale.y) * 0.5f;
  return std::abs(world.x - centre.x) <= hw && std::abs(world.y - centre.y) <= hh;
}

ShapeCollider* ShapeCollider::Raycast(engine::Vec2 world) {
  for (ShapeCollider* c : Active())
    if (c->ContainsWorldPoint(world)) return c;
  return nullptr;
}

void ShapeCollider::OnEnable() {
  auto& a = Active();
  if (std::find(a.begin(), a.end(), this) == a.end()) a.push_back(this);
}

void ShapeCollider::OnDisable() { std::erase(Active(), this); }

void ShapeCollider::OnDestroy() { std::erase(Active(), this); }

}  // namespace zolt
