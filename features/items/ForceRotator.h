#pragma once
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace zolt {

class ShapeObject;

// The tilt of a dragged tray shape: it leans against the way it moves on screen,
// eased, and stands straight again when let go. The tilt is about the screen's x
// and y axes. Under the game's orthographic camera a flat picture turned about x
// keeps its width and shows cos(x) of its height (and about y the reverse), so the
// lean is drawn as that foreshortening of the shape's blocks; the shape's own
// scale stays with the pick-up tween.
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
  void ApplyRotation();

  ShapeObject* _shapeObject;
  engine::Transform* _blocks = nullptr;
  const engine::Camera* _camera;
  engine::Vec2 _prevPosition;
  engine::Vec3 _currentRotation;
  bool _selected = false;
  engine::Subscription selected_;
};

}  // namespace zolt
