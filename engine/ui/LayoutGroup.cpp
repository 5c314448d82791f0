/*
 * Decides whether a group has to place its children again, and turns a distance from the group's
 * top-left corner into a child's anchors, size and anchored position. ArrangeIfChanged gathers the
 * group's size, padding and alignment plus what the subclass appends, and calls Arrange only if
 * that list differs from the stored one.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() { return RectTransform::Ensure(gameObject()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() {
  std::vector<RectTransform*> out;
  for (auto& ch : gameObject().children()) {
    if (!ch->activeSelf() || ch->IsPendingDestroy()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = ch->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::ArrangeIfChanged() {
  std::vector<double> in;
  RectTransform& rt = rectTransform();
  Vec2 s = rt.size();
  in.insert(in.end(), {s.x, s.y, padding.left, padding.right, padding.top, padding.bottom,
                       static_cast<double>(static_cast<int>(childAlignment))});
  AppendInputs(in);
  if (in == lastInputs_) return;
  Arrange();
  // These values were read before Arrange, so if Arrange changes one of them the next call
  // arranges again.
  lastInputs_ = std::move(in);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
}

// With a width of 300, paddings of 10 and children needing 200, the surplus is 80; an alignment
// fraction of 0.5 starts at 10 + 40 = 50. Children that overflow make the surplus negative, which
// moves the start back.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) {
  float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = axis == 0 ? rectTransform().size().x : rectTransform().size().y;
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // Read before the anchors collapse, because a stretched child gets part of its size from the
  // span between them.
  float current = axis == 0 ? child.size().x : child.size().y;
  if (size < 0) size = current;
  Vec2 amin = child.anchorMin(), amax = child.anchorMax();
  if (axis == 0) amin.x = amax.x = 0;
  else amin.y = amax.y = 1;
  child.SetAnchors(amin, amax);
  // Both anchors now share an edge, so the span is zero and sizeDelta is the whole size.
  Vec2 sd = child.sizeDelta();
  (axis == 0 ? sd.x : sd.y) = size;
  child.SetSizeDelta(sd);
  Vec2 ap = child.anchoredPosition();
  Vec2 pv = child.pivot();
  // Anchored y points up while pos counts down: pos 20, size 40 and pivot 0.5 give -40.
  if (axis == 0) ap.x = pos + size * pv.x;
  else ap.y = -pos - size * (1 - pv.y);
  child.SetAnchoredPosition(ap);
}

}  // namespace engine
