#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, z rotation (degrees, counter-clockwise) and scale relative to the parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotationZ() const { return localRotationZ_; }
  void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const { return TransformPoint({0, 0, 0}); }
  void SetPosition(Vec3 world);
  float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;

  // Local point of this transform to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Moves this object under a new parent (nullptr: to the scene root). With
  // worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  int childCount() const;
  Transform* GetChild(int index) const;

 private:
  GameObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  float localRotationZ_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
