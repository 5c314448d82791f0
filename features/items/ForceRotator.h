#pragma once
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace zolt {

class ShapeObject;

// The tilt of a dragged tray shape: it leans against the way it moves on screen,
// eased, and stands straight again when let go. The tilt is about the screen's x
// and y axes; a flat 2D transform keeps only its z part (always 0), so the angles
// are kept here for a renderer that can lean the picture.
class ForceRotator : public engine::Component {
 public:
  ForceRotator(ShapeObject& shapeObject, const engine::Camera* camera) : _shapeObject(&shapeObject), _camera(camera) {}

  engine::Vec2 _rotatePower{50, 50};
  float _damping = 0.05f;

  // Euler angles in degrees.
  engine::Vec3 CurrentRotation() const { return _currentRotation; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { selected_.Dispose(); }

 private:
  ShapeObject* _shapeObject;
  const engine::Camera* _camera;
  engine::Vec2 _prevPosition;
  engine::Vec3 _currentRotation;
  bool _selected = false;
  engine::Subscription selected_;
};

}  // namespace zolt
