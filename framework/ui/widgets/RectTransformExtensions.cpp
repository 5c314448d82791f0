/*
 * Changes one edge offset or one anchored coordinate of a rect by reading the current pair,
 * replacing one half and writing the pair back.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/widgets/RectTransformExtensions.h"

#include "engine/tween/Tween.h"

namespace RectTransformExtensions {

void SetLeft(engine::RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.offsetMin().y}); }
// The value is an inset, hence the minus here and in SetTop: a right of 20 is stored as an
// offsetMax x of -20.
void SetRight(engine::RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.offsetMax().y}); }
void SetTop(engine::RectTransform& rt, float top) { rt.SetOffsetMax({rt.offsetMax().x, -top}); }
void SetBottom(engine::RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.offsetMin().x, bottom}); }

engine::TweenHandle DoAnchoredX(engine::RectTransform& rt, float x, float duration) {
  engine::RectTransform* r = &rt;
  // Both lambdas hold a raw pointer to the rect, so the tween is linked to it and must not outlive
  // it.
  return engine::Tween::To<float>(
             engine::TweenTarget{r, "anchoredPosition.x"}, [r] { return r->anchoredPosition().x; },
             [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration)
      .SetLink(rt);
}

engine::TweenHandle DoAnchoredY(engine::RectTransform& rt, float y, float duration) {
  engine::RectTransform* r = &rt;
  return engine::Tween::To<float>(
             engine::TweenTarget{r, "anchoredPosition.y"}, [r] { return r->anchoredPosition().y; },
             [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration)
      .SetLink(rt);
}

}  // namespace RectTransformExtensions
