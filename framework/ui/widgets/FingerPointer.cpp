/*
 * Points an animated finger at a spot on the screen. A Transform target is turned into a viewport
 * point, through the camera or the logical canvas, and the last StartPointing overload places the
 * pointer there and starts Bob. Bob repeats itself until StopPointing kills the tween; a further
 * StartPointing call moves the pointer and starts the bob afresh.
 */
#include "framework/ui/widgets/FingerPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasViewport.h"
#include "framework/ui/widgets/RectTransformExtensions.h"

void FingerPointer::SetParts(engine::RectTransform* screen, engine::RectTransform* pointer,
                             engine::RectTransform* fingerImage, engine::Camera* camera) {
  _screen.Reset(screen);
  _pointer.Reset(pointer);
  _fingerImage.Reset(fingerImage);
  _camera.Reset(camera);
}

void FingerPointer::Start() {
  if (_pointer) _pointer->gameObject().SetActive(false);
}

void FingerPointer::StartPointing(engine::Transform& target) { StartPointing(target, {0, 0, 0}); }

void FingerPointer::StartPointing(engine::Transform& target, engine::Vec3 offset) {
  // The offset is in world units and applies before the projection.
  const engine::Vec3 world = target.position() + offset;
  const engine::Vec2 vp = _camera ? _camera->WorldToViewportPoint(world).xy()
                                  : engine::CanvasViewport::CanvasToViewport(world.xy());
  StartPointing(vp);
}

void FingerPointer::StartPointing(engine::Vec2 vp) {
  engine::RectTransform* pointer = _pointer.get();
  if (!pointer) return;
  pointer->gameObject().SetActive(true);
  const engine::Vec2 size = _screen ? _screen->size() : engine::Vec2{};
  // Positions count from the screen rect's centre: on 1080 x 1920 the point (0.5, 0.25) gives (0,
  // -480).
  pointer->SetAnchoredPosition({size.x * (vp.x - 0.5f), size.y * (vp.y - 0.5f)});

  Bob();
}

void FingerPointer::Bob() {
  engine::RectTransform* hand = _fingerImage.get();
  if (!hand) return;
  _fingerTween.Kill();
  // Each round starts at 150, drops to 0 in 0.4 s and climbs back in 0.4 s, so rounds of 0.8 s
  // join without a jump.
  hand->SetAnchoredPosition({0, 150});
  engine::SequenceHandle bob = engine::Tween::Sequence();
  bob.Append(RectTransformExtensions::DoAnchoredY(*hand, 0, 0.4f).SetEase(engine::Ease::InQuad));
  bob.Append(RectTransformExtensions::DoAnchoredY(*hand, 150, 0.4f).SetEase(engine::Ease::OutQuad));
  // Runs again from the top for as long as the pointer points (a stopped bob completes nothing).
  bob.OnComplete([this] { Bob(); }).SetLink(*this);
  _fingerTween = bob;
}

void FingerPointer::StopPointing() {
  _fingerTween.Kill();
  if (_pointer) _pointer->gameObject().SetActive(false);
}
