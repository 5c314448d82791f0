/*
 * Follows the shape's position in the viewport while it is selected, and turns each frame's
 * movement into an eased tilt that is drawn by scaling its blocks. Deselecting clears the tilt at
 * once.
 */
#include "features/items/ForceRotator.h"

#include <algorithm>
#include <cmath>

#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectBlocks.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"

namespace zolt {

void ForceRotator::Start() {
  // Inactive children are searched too. If the blocks sit on this very object, no scale is
  // applied.
  if (auto* blocks = _shapeObject->gameObject().GetComponentInChildren<ShapeObjectBlocks>(true))
    if (&blocks->gameObject() != &gameObject()) _blocks = &blocks->transform();
  selected_ = _shapeObject->Selected().Subscribe([this](bool selected) {
    _selected = selected;
    if (selected) return;
    _currentRotation = {};
    ApplyRotation();
  });
}

void ForceRotator::Update() {
  if (!_selected || !_camera) return;
  const engine::Vec2 p = _camera->WorldToViewportPoint(_shapeObject->transform().position()).xy();
  const engine::Vec2 d{p.x - _prevPosition.x, p.y - _prevPosition.y};
  const engine::Vec2 v{_rotatePower.x * d.x, _rotatePower.y * d.y};
  // A move of 0.1 to the right gives a y angle of -5 degrees; the first eased step reaches -0.25.
  const engine::Vec3 target{std::clamp(-v.y, -50.0f, 50.0f), std::clamp(-v.x, -50.0f, 50.0f), 0};
  auto lerp = [this](float a, float b) { return a + (b - a) * _damping; };
  _currentRotation = {lerp(_currentRotation.x, target.x), lerp(_currentRotation.y, target.y), 0};
  ApplyRotation();
  _prevPosition = p;
}

void ForceRotator::ApplyRotation() {
  constexpr float kRadians = 3.14159265f / 180.0f;
  transform().SetLocalRotationZ(_currentRotation.z);
  // Cosine ignores the sign, so leaning either way narrows alike; at the 50 degree limit about
  // 0.64 remains.
  if (_blocks)
    _blocks->SetLocalScale(
        {std::cos(_currentRotation.y * kRadians), std::cos(_currentRotation.x * kRadians), 1.0f});
}

}  // namespace zolt
