#include "features/tutorial/TutorialScreen.h"

#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"

namespace zolt {

namespace {
// The tween keeps a reference to the image, so the image must outlive it. Callers link the tween
// to their own component and keep the handle to stop it.
engine::TweenHandle FadeImage(engine::Image& image, float to, float seconds) {
  return engine::Tween::To([&image] { return image.alpha(); }, [&image](float a) { image.SetAlpha(a); }, to, seconds);
}
}  // namespace

TutorialScreen::~TutorialScreen() { _fadeTween.Kill(); }

void TutorialScreen::Awake() {
  // The world-to-canvas conversion reads this rectangle's size, so Awake must have run before a
  // world box is selected.
  _rectTransform = &engine::RectTransform::Ensure(gameObject());
  _screen->SetEnabled(false);
  _screen->SetColor({0, 0, 0, 0});
  UnselectUnmask();
  gameObject().SetActive(false);
}

void TutorialScreen::Enable() {
  gameObject().SetActive(true);
  _screen->SetEnabled(true);
  // A fade-out still running would end by disabling the picture and deactivating the object,
  // undoing this call.
  _fadeTween.Kill();
  _fadeTween = FadeImage(*_screen, 0.5f, 0.3f).SetLink(*this);
}

void TutorialScreen::Disable() {
  _fadeTween.Kill();
  // The hole and the object go only after the fade, so the target stays cut out while the picture
  // clears.
  _fadeTween = FadeImage(*_screen, 0, 0.3f).SetLink(*this).OnComplete([this] {
    _screen->SetEnabled(false);
    UnselectUnmask();
    gameObject().SetActive(false);
  });
}

void TutorialScreen::SelectUnmaskTarget(engine::RectTransform& target) {
  _unmask->SetEnabled(true);
  _unmask->SetTarget(&target);
}

void TutorialScreen::SelectUnmaskTarget(const engine::Camera& camera, engine::Vec3 boundsMin, engine::Vec3 boundsMax) {
  _unmask->SetEnabled(true);
  _unmask->SetTarget(_spriteHole);
  const engine::Vec3 centre = (boundsMin + boundsMax) * 0.5f;
  Unmask(ConvertWorldPointToCanvasPoint(camera, centre), GetSize(camera, boundsMin, boundsMax));
}

void TutorialScreen::UnselectUnmask() { _unmask->SetEnabled(false); }

engine::RectTransform* TutorialScreen::EmphasizedTarget() const { return _unmask->target(); }

// Scales the viewport fraction by the canvas size and then by the canvas scale, giving a position
// in scaled units. A fraction of 0.5 on a width of 1000 at scale 0.5 gives 250.
engine::Vec2 TutorialScreen::ConvertWorldPointToCanvasPoint(const engine::Camera& camera, engine::Vec3 p) {
  const engine::Vec3 v = camera.WorldToViewportPoint(p);
  const engine::Vec2 size = _rectTransform->size();
  const engine::Vec3 lossy = transform().lossyScale();
  return {v.x * size.x * lossy.x, v.y * size.y * lossy.y};
}

// Divides the scale out again because the result is used as a size delta. Corners 100 apart at
// scale 0.5 give 200, plus the padding of 20 makes 220. The absolute value lets the corners
// project in either order.
engine::Vec2 TutorialScreen::GetSize(const engine::Camera& camera, engine::Vec3 boundsMin, engine::Vec3 boundsMax) {
  const engine::Vec2 d = ConvertWorldPointToCanvasPoint(camera, boundsMax) - ConvertWorldPointToCanvasPoint(camera, boundsMin);
  const engine::Vec3 lossy = transform().lossyScale();
  return {std::fabs(d.x) / lossy.x + _padding, std::fabs(d.y) / lossy.y + _padding};
}

void TutorialScreen::Unmask(engine::Vec2 position, engine::Vec2 size) {
  _spriteHole->transform().SetPosition({position.x, position.y, 0});
  _spriteHole->SetSizeDelta(size);
}

ButtonTutorialFinger::~ButtonTutorialFinger() {
  _indicationSequence.Kill();
  _fadingTween.Kill();
}

void ButtonTutorialFinger::Awake() {
  _fingerImage->SetColor({1, 1, 1, 0});
  _fingerImage->SetEnabled(false);
}

// Stands back from the target against the pointing direction. With direction (0, -1) and offset
// 75, a target at (100, 200) gives (100, 275).
engine::Vec3 ButtonTutorialFinger::RestPosition(engine::RectTransform& target) const {
  const engine::Vec3 p = target.transform().position();
  return {p.x - _offset * _direction.x, p.y - _offset * _direction.y, p.z};
}

void ButtonTutorialFinger::Indicate(engine::RectTransform& target) {
  _indicationSequence.Kill();
  _fadingTween.Kill();
  // The signed angle from up to the pointing direction.
  const float angle = std::atan2(-_direction.x, _direction.y) * 180.0f / std::numbers::pi_v<float>;
  // Direction (0, 1) gives no turn, (1, 0) gives -90 degrees and the default (0, -1) half a turn.
  transform().SetLocalRotationZ(angle);
  transform().SetPosition(RestPosition(target));
  _fingerImage->SetEnabled(true);
  // The callback stores this pointer, so the target must stay alive until StopIndicate or the end
  // of this component.
  engine::RectTransform* t = &target;
  _fadingTween = engine::Tween::To([this] { return _fingerImage->alpha(); }, [this](float a) { _fingerImage->SetAlpha(a); },
                                   1.0f, 0.3f)
                     .SetLink(*this)
                     .OnComplete([this, t] { RepeatIndication(*t); });
}

// One round moves to the target and back in 0.8 seconds, and its completion starts the next. The
// target's position is read anew each round, so a target that has moved is picked up at the next
// round.
void ButtonTutorialFinger::RepeatIndication(engine::RectTransform& target) {
  engine::RectTransform* t = &target;
  _indicationSequence = engine::Tween::Sequence();
  _indicationSequence.Append(engine::Tween::Move(transform(), target.transform().position(), 0.4f).SetEase(engine::Ease::InCirc))
      .Append(engine::Tween::Move(transform(), RestPosition(target), 0.4f).SetEase(engine::Ease::OutCirc))
      .SetLink(*this)
      .OnComplete([this, t] { RepeatIndication(*t); });
}

void ButtonTutorialFinger::StopIndicate() {
  _indicationSequence.Kill();
  // Also drops a fade-in whose completion would start the bobbing again.
  _fadingTween.Kill();
  _fadingTween = engine::Tween::To([this] { return _fingerImage->alpha(); }, [this](float a) { _fingerImage->SetAlpha(a); },
                                   0.0f, 0.3f)
                     .SetLink(*this)
                     .OnComplete([this] { _fingerImage->SetEnabled(false); });
}

}  // namespace zolt
