#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

// Something that can fly to a UITransportDestination.
class UITransportable : public engine::Component {
 public:
  engine::RectTransform& RectTransform();

  // With a camera: the viewport point of the object seen by it; else with a canvas
  // rect: the anchored position as a fraction of that rect; else the centre.
  engine::Vec2 GetViewportPoint();
  void SetCamera(engine::Camera* camera) { _camera.Reset(camera); }
  void SetCanvasRect(engine::RectTransform* rect) { _canvasRect.Reset(rect); }

  void TweenSizeDelta(float width, float height, float duration, engine::Ease ease);
  void SetSizeDelta(float width, float height);

 protected:
  void Awake() override;

 private:
  engine::ComponentRef<engine::RectTransform> _rectTransform;
  engine::ComponentRef<engine::Camera> _camera;
  engine::ComponentRef<engine::RectTransform> _canvasRect;
  engine::TweenHandle _sizeTween;
};
