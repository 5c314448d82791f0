#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class UnmaskHole;
}  // namespace engine

namespace zolt {

// The tutorial's dimmer: a dark picture over the screen with a hole fitted around
// one target, a rectangle of the interface or a box in the world.
class TutorialScreen : public engine::Component {
 public:
  TutorialScreen(engine::Image& screen, engine::UnmaskHole& unmask, engine::RectTransform& spriteHole)
      : _screen(&screen), _unmask(&unmask), _spriteHole(&spriteHole) {}
  ~TutorialScreen() override;

  void Enable();
  void Disable();
  void SelectUnmaskTarget(engine::RectTransform& target);
  // A world box (a sprite's bounds) seen through `camera`.
  void SelectUnmaskTarget(const engine::Camera& camera, engine::Vec3 boundsMin, engine::Vec3 boundsMax);
  void UnselectUnmask();
  engine::RectTransform* EmphasizedTarget() const;

  engine::Vec2 ConvertWorldPointToCanvasPoint(const engine::Camera& camera, engine::Vec3 worldPoint);
  engine::Vec2 GetSize(const engine::Camera& camera, engine::Vec3 boundsMin, engine::Vec3 boundsMax);
  void Unmask(engine::Vec2 position, engine::Vec2 size);

  float _padding = 20;

 protected:
  void Awake() override;

 private:
  engine::Image* _screen;
  engine::UnmaskHole* _unmask;
  engine::RectTransform* _spriteHole;
  engine::RectTransform* _rectTransform = nullptr;
  engine::TweenHandle _fadeTween;
};

// A finger that points at a target and bobs toward it until stopped.
class ButtonTutorialFinger : public engine::Component {
 public:
  explicit ButtonTutorialFinger(engine::Image& fingerImage) : _fingerImage(&fingerImage) {}
  ~ButtonTutorialFinger() override;

  void Indicate(engine::RectTransform& target);
  void RepeatIndication(engine::RectTransform& target);
  void StopIndicate();

  engine::Vec2 _direction{0, -1};
  float _offset = 75;

 protected:
  void Awake() override;

 private:
  engine::Vec3 RestPosition(engine::RectTransform& target) const;
  engine::Image* _fingerImage;
  engine::SequenceHandle _indicationSequence;
  engine::TweenHandle _fadingTween;
};

}  // namespace zolt
