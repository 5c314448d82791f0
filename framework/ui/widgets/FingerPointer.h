#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

// A bobbing hand that points at a spot of the screen until stopped.
class FingerPointer : public engine::Component {
 public:
  // Scene data. Without a camera, pointed transforms are taken as UI objects
  // (their world position is a point of the logical canvas).
  void SetParts(engine::RectTransform* screen, engine::RectTransform* pointer, engine::RectTransform* fingerImage,
                engine::Camera* camera);

  void StartPointing(engine::Transform& target);
  void StartPointing(engine::Transform& target, engine::Vec3 offset);
  void StartPointing(engine::Vec2 viewportPoint);
  void StopPointing();

 protected:
  void Start() override;

 private:
  void Bob();
  engine::ComponentRef<engine::RectTransform> _screen, _pointer, _fingerImage;
  engine::ComponentRef<engine::Camera> _camera;
  engine::TweenHandle _fingerTween;
};
