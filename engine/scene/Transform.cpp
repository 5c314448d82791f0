/*
 * Converts points, rotations and scales between an object's local space and world space by
 * recursing through the owner's parents. Nothing is cached, so a world value is worked out anew on
 * each call and follows changes above it. Hierarchy calls are passed on to the owning GameObject.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Scales, then rotates, then translates. With scale 2, rotation 90 and position (1, 0), the point
// (1, 0) becomes (2, 0), then (0, 2), then (1, 2).
Vec3 Apply(const Transform& t, Vec3 p) {
  Vec3 s = t.localScale();
  float rad = t.localRotationZ() * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(rad), sn = std::sin(rad);
  float x = p.x * s.x, y = p.y * s.y;
  return Vec3(x * c - y * sn, x * sn + y * c, p.z * s.z) + t.localPosition();
}
// Undoes Apply in reverse order. A zero scale cannot be inverted, so that axis yields 0 instead of
// a division by zero.
Vec3 Unapply(const Transform& t, Vec3 p) {
  Vec3 s = t.localScale();
  Vec3 q = p - t.localPosition();
  float rad = -t.localRotationZ() * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(rad), sn = std::sin(rad);
  Vec3 r(q.x * c - q.y * sn, q.x * sn + q.y * c, q.z);
  return Vec3(s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, s.z != 0 ? r.z / s.z : 0);
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = Apply(*this, local);
  return parent() ? parent()->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent() ? parent()->InverseTransformPoint(world) : world;
  return Unapply(*this, p);
}

void Transform::SetPosition(Vec3 world) {
  // With an unrotated parent at (10, 0) and scale 2, world (14, 0) is stored as local (2, 0).
  localPosition_ = parent() ? parent()->InverseTransformPoint(world) : world;
}

// Angles are added without wrapping: 270 under a parent at 180 gives 450.
float Transform::rotationZ() const { return localRotationZ_ + (parent() ? parent()->rotationZ() : 0.0f); }

void Transform::SetRotationZ(float worldDegrees) {
  localRotationZ_ = worldDegrees - (parent() ? parent()->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  Vec3 p = parent() ? parent()->lossyScale() : Vec3::One();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // World values depend on the parent chain, so they are read before Reparent changes it.
  Vec3 worldPos = position();
  float worldRot = rotationZ();
  Vec3 worldScale = lossyScale();
  owner_.Reparent(newParent ? &newParent->gameObject() : nullptr);
  if (worldPositionStays) {
    SetRotationZ(worldRot);
    Vec3 ps = parent() ? parent()->lossyScale() : Vec3::One();
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
    SetPosition(worldPos);
  }
}

int Transform::GetSiblingIndex() const { return owner_.SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.SetSiblingIndex(index); }
// SetSiblingIndex clamps this large index to the last place.
void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { owner_.SetSiblingIndex(0); }
int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }
Transform* Transform::GetChild(int index) const {
  auto& c = owner_.children();
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return &c[static_cast<size_t>(index)]->transform();
}

}  // namespace engine
