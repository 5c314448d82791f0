#include "features/items/ForceRotator.h"

#include <algorithm>

#include "core/tray/ShapeObject.h"
#include "engine/render/Camera.h"

namespace zolt {

void ForceRotator::Start() {
  selected_ = _shapeObject->Selected().Subscribe([this](bool selected) {
    _selected = selected;
    if (selected) return;
    _currentRotation = {};
    transform().SetLocalRotationZ(0);
  });
}

void ForceRotator::Update() {
  if (!_selected || !_camera) return;
  const engine::Vec2 p = _camera->WorldToViewportPoint(_shapeObject->transform().position()).xy();
  const engine::Vec2 d{p.x - _prevPosition.x, p.y - _prevPosition.y};
  const engine::Vec2 v{_rotatePower.x * d.x, _rotatePower.y * d.y};
  const engine::Vec3 target{std::clamp(-v.y, -50.0f, 50.0f), std::clamp(-v.x, -50.0f, 50.0f), 0};
  auto lerp = [this](float a, float b) { return a + (b - a) * _damping; };
  _currentRotation = {lerp(_currentRotation.x, target.x), lerp(_currentRotation.y, target.y), 0};
  transform().SetLocalRotationZ(_currentRotation.z);
  _prevPosition = p;
}

}  // namespace zolt
