/*
 * Places the marker through its anchors and pops it by scaling the image. Showing and hiding share
 * one tween handle, so each call kills the running tween before it sets the scale or starts its
 * own.
 */
#include "core/scene/InGameGaugeIndicator.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zolt {

void InGameGaugeIndicator::Show(float position) {
  _rect->SetAnchors({position, 0}, {position, 0});
  _position = position;
  _shown = true;
  _tween.Kill();
  _tween = engine::Tween::Scale(_indicatorImage->transform(), 1.0f, kSeconds);
  _tween.SetEase(engine::Ease::OutBack).SetLink(*this);
}

void InGameGaugeIndicator::Hide() {
  _shown = false;
  _tween.Kill();
  _tween = engine::Tween::Scale(_indicatorImage->transform(), 0.0f, kSeconds);
  _tween.SetEase(engine::Ease::InBack).SetLink(*this);
}

void InGameGaugeIndicator::HideImmediately() {
  _shown = false;
  _tween.Kill();
  _indicatorImage->transform().SetLocalScale({0, 0, 0});
}

}  // namespace zolt
