/*
 * Gives a flying object its take-off point and its size changes. A transporter reads
 * GetViewportPoint as the flight starts and may call TweenSizeDelta, whose tween is kept so that a
 * later size change can stop it. RectTransform fetches the rect on demand, so it does not depend
 * on Awake.
 */
#include "framework/ui/transport/UITransportable.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

void UITransportable::Awake() { _rectTransform.Reset(&engine::RectTransform::Ensure(gameObject())); }

engine::RectTransform& UITransportable::RectTransform() {
  if (!_rectTransform) _rectTransform.Reset(&engine::RectTransform::Ensure(gameObject()));
  return *_rectTransform.get();
}

engine::Vec2 UITransportable::GetViewportPoint() {
  if (engine::Camera* cam = _camera.get()) return cam->WorldToViewportPoint(transform().position()).xy();
  if (engine::RectTransform* canvas = _canvasRect.get()) {
    const engine::Vec2 s = canvas->sizeDelta();
    const engine::Vec2 a = RectTransform().anchoredPosition();
    return {(a.x + s.x / 2) / s.x, (a.y + s.y / 2) / s.y};
  }
  return {0.5f, 0.5f};
}

void UITransportable::TweenSizeDelta(float width, float height, float duration, engine::Ease ease) {
  _sizeTween.Kill();
  engine::RectTransform* rect = &RectTransform();
  // The lambdas hold a plain pointer to the rect, so the tween is linked to this component and
  // ends with it.
  _sizeTween = engine::Tween::To<engine::Vec2>(
                   engine::TweenTarget{rect, "sizeDelta"}, [rect] { return rect->sizeDelta(); },
                   [rect](engine::Vec2 v) { rect->SetSizeDelta(v); }, engine::Vec2{width, height}, duration)
                   .SetEase(ease)
                   .SetLink(*this);
}

void UITransportable::SetSizeDelta(float width, float height) {
  // A tween still running would overwrite the size set here.
  _sizeTween.Kill();
  RectTransform().SetSizeDelta({width, height});
}
