/*
 * Records the rect's place at start as the on position, works out an off position beyond one side
 * of the group, and moves between the two as progress changes.
 */
#include "framework/ui/transition/SlideElement.h"

#include "engine/scene/GameObject.h"

namespace KorviCorp::UI {

void SlideElement::OnStart() {
  _anchorMin = rectTransform->anchorMin();
  _anchorMax = rectTransform->anchorMax();
  _anchoredPosition = rectTransform->anchoredPosition();
  // Comes after the reads above, because the off position is built from them.
  SetOffPosition();
}

void SlideElement::SetOffPosition() {
  if (!rectTransform || !groupRectTransform) return;
  const engine::Vec2 groupSize = groupRectTransform->size();
  const float w = groupSize.x, h = groupSize.y;
  const engine::Vec2 c = AnchorCenter();
  const engine::Vec2 s = rectTransform->sizeDelta();
  const engine::Vec2 a = _anchoredPosition;
  switch (from) {
    // With a group 1000 high, centred anchors and a rect 100 high, y is 500 + 100 + 0.3 = 600.3.
    case From::Up: _anchoredOffPosition = {a.x, h * (1 - c.y) + s.y + 0.3f}; break;
    case From::Down: _anchoredOffPosition = {a.x, -h * c.y - s.y - 0.3f}; break;
    case From::Left: _anchoredOffPosition = {-w * (1 - c.x) - s.x - 0.3f, a.y}; break;
    case From::Right: _anchoredOffPosition = {w * c.x + s.x + 0.3f, a.y}; break;
  }
}

void SlideElement::OnProgressChanged(float progress) {
  gameObject().SetActive(progress != 0);
  rectTransform->SetAnchoredPosition(_anchoredOffPosition + (_anchoredPosition - _anchoredOffPosition) * progress);
}

}  // namespace KorviCorp::UI
