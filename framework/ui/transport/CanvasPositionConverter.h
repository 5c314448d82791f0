#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

// Places a world object on a canvas: its position seen by the camera, as a
// position relative to the canvas rect's centre.
class CanvasPositionConverter : public engine::Component {
 public:
  void SetCamera(engine::Camera* camera) { _camera.Reset(camera); }
  engine::Vec3 Convert(engine::RectTransform& canvasRect);

 protected:
  void Start() override;

 private:
  engine::ComponentRef<engine::Camera> _camera;
};
