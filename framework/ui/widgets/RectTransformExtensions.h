#pragma once
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

void SetLeft(engine::RectTransform& rt, float left);
void SetRight(engine::RectTransform& rt, float right);
void SetTop(engine::RectTransform& rt, float top);
void SetBottom(engine::RectTransform& rt, float bottom);
// Tweens one anchored coordinate; the other is read again and kept at every step.
engine::TweenHandle DoAnchoredX(engine::RectTransform& rt, float x, float duration);
engine::TweenHandle DoAnchoredY(engine::RectTransform& rt, float y, float duration);

}  // namespace RectTransformExtensions
