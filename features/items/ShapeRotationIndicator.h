#pragma once
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

class ShapeObject;

// The spinning marker on a tray shape in rotation mode: it pops in, spins, hides
// while the shape is dragged and shrinks away when the shape leaves the game.
class ShapeRotationIndicator : public engine::Component {
 public:
  // picture: the transform that is scaled and spun (a child of this object).
  explicit ShapeRotationIndicator(engine::Transform& picture) : _spriteRendererTransform(&picture) {}

  void AttachTo(ShapeObject& shapeObject);
  void Remove();

  float _scale = 1.7f;
  float _rotationSpeed = 30;  // degrees per second

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ScaleTo(float scale, float seconds, bool outBack);

  engine::Transform* _spriteRendererTransform;
  engine::TweenHandle scaleTween_;
  engine::CompositeSubscription subscriptions_;
  bool removing_ = false;
};

}  // namespace zolt
