/*
 * Goes from world position to viewport fraction to canvas offset, using the canvas viewport
 * mapping when there is no camera.
 */
#include "framework/ui/transport/CanvasPositionConverter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasViewport.h"

void CanvasPositionConverter::Start() {
  if (!_camera) _camera.Reset(engine::Camera::main());
}

engine::Vec3 CanvasPositionConverter::Convert(engine::RectTransform& canvasRect) {
  const engine::Vec3 world = transform().position();
  const engine::Vec2 vp = _camera ? _camera->WorldToViewportPoint(world).xy()
                                  : engine::CanvasViewport::CanvasToViewport(world.xy());
  const engine::Vec2 size = canvasRect.size();
  // Viewport (0.75, 0.5) on a 1000 by 800 rect gives (250, 0).
  return {(vp.x - 0.5f) * size.x, (vp.y - 0.5f) * size.y, 0};
}
