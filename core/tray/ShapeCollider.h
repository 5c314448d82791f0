#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zolt {

// A box that a pointer can hit on the "Shape" layer; the tray shapes carry one.
// Its size is in the object's local units, centred on the object.
class ShapeCollider : public engine::Component {
 public:
  explicit ShapeCollider(engine::Vec2 size) : size_(size) {}

  engine::Vec2 size() const { return size_; }
  bool ContainsWorldPoint(engine::Vec2 world) const;

  // The first enabled, active collider under a world point, or null. Colliders are
  // examined in the order they became active.
  static ShapeCollider* Raycast(engine::Vec2 world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static std::vector<ShapeCollider*>& Active();
  engine::Vec2 size_;
};

}  // namespace zolt
