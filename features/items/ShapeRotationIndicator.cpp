/*
 * Animates a marker through one tween handle, shared by popping in, hiding and shrinking away,
 * while Update keeps it turning. AttachTo ties it to a shape's events, and Remove is a one-way
 * step: once its flag is set, selection and enabling no longer start a tween.
 */
#include "features/items/ShapeRotationIndicator.h"

#include "core/tray/ShapeObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace zolt {

void ShapeRotationIndicator::OnEnable() {
  if (removing_) return;
  _spriteRendererTransform->SetLocalScale({0, 0, 1});
  ScaleTo(_scale, 0.5f, true);
}

void ShapeRotationIndicator::Update() {
  // At 30 degrees per second, a frame of 0.02 s adds 0.6 degrees.
  _spriteRendererTransform->SetLocalRotationZ(_spriteRendererTransform->localRotationZ() +
                                              _rotationSpeed * engine::Time::deltaTime());
}

void ShapeRotationIndicator::ScaleTo(float scale, float seconds, bool outBack) {
  // Two tweens running on one transform would fight over its scale.
  scaleTween_.Kill();
  scaleTween_ = engine::Tween::Scale(*_spriteRendererTransform, engine::Vec3{scale, scale, 1}, seconds);
  if (outBack) scaleTween_.SetEase(engine::Ease::OutBack);
  scaleTween_.SetLink(*this);
}

void ShapeRotationIndicator::AttachTo(ShapeObject& shapeObject) {
  transform().SetParent(&shapeObject.transform(), false);
  transform().SetLocalPosition({0, 0, 0});
  // Attaching again must not leave the marker listening to the previous shape.
  subscriptions_.Clear();
  subscriptions_.Add(shapeObject.OnRemovedFromGame().First().Subscribe([this](engine::Unit) { Remove(); }));
  subscriptions_.Add(shapeObject.Selected().Subscribe([this](bool selected) {
    if (removing_) return;
    if (selected) ScaleTo(0, 0.15f, false);
    else ScaleTo(_scale, 0.3f, true);
  }));
}

void ShapeRotationIndicator::Remove() {
  if (removing_) return;
  removing_ = true;
  subscriptions_.Clear();
  // Going down with the shape's object: nothing left to show.
  if (gameObject().IsPendingDestroy() || gameObject().IsDestroyed()) return;
  // Left where it is in the world while the shape goes on.
  transform().SetParent(nullptr, true);
  scaleTween_.Kill();
  // The callback captures the object pointer, not this, and looks the engine up only when the
  // shrink ends.
  engine::GameObject* go = &gameObject();
  scaleTween_ = engine::Tween::Scale(*_spriteRendererTransform, engine::Vec3{0, 0, 1}, 0.1f).OnComplete([go] {
    if (engine::Engine* e = engine::Engine::Current()) e->Destroy(*go);
  });
  scaleTween_.SetLink(*this);
}

void ShapeRotationIndicator::OnDestroy() {
  subscriptions_.Dispose();
  scaleTween_.Kill();
}

}  // namespace zolt
