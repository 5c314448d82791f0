/*
 * Grows the marker from nothing to its shown scale whenever it is enabled, after a random delay so
 * that markers enabled together start apart.
 */
#include "core/placing/IndicatorScaleTweener.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace zolt {

void IndicatorScaleTweener::OnEnable() {
  transform().SetLocalScale({0, 0, 1});
  const float delay = engine::Random::Global().Range(0.0f, 0.2f);
  tween_ = engine::Tween::Scale(transform(), kShownScale, 0.3f).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

void IndicatorScaleTweener::OnDisable() { tween_.Kill(); }

}  // namespace zolt
