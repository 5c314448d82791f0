#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) {
  Sizes s{};
  if (!Controls(axis)) {
    s.min = s.preferred = axis == 0 ? child.size().x : child.size().y;
    s.flexible = 0;
  } else {
    Vec2 mn = LayoutRebuilder::MinSize(child), pf = LayoutRebuilder::PreferredSize(child),
         fl = LayoutRebuilder::FlexibleSize(child);
    s.min = axis == 0 ? mn.x : mn.y;
    s.preferred = std::max(s.min, axis == 0 ? pf.x : pf.y);
    s.flexible = axis == 0 ? fl.x : fl.y;
  }
  if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) {
  auto kids = LayoutChildren();
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  bool along = (axis == 1) == vertical_;
  float total = 0;
  for (auto* c : kids) {
    Sizes s = ChildSizes(*c, axis);
    float v = preferred ? s.preferred : s.min;
    total = along ? total + v : std::max(total, v);
  }
  if (along && !kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  return total + pad;
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() { return {Total(0, true), Total(1, true)}; }
Vec2 HorizontalOrVerticalLayoutGroup::MinSize() { return {Total(0, false), Total(1, false)}; }

void HorizontalOrVerticalLayoutGroup::Arrange() {
  ArrangeAxis(0);
  ArrangeAxis(1);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(int axis) {
  auto kids = LayoutChildren();
  float size = axis == 0 ? rectTransform().size().x : rectTransform().size().y;
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  float align = AlignmentOnAxis(axis);
  bool along = (axis == 1) == vertical_;
  if (!along) {
    float inner = size - pad;
    for (auto* c : kids) {
      Sizes s = ChildSizes(*c, axis);
      float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
      float start = StartOffset(axis, required);
      if (Controls(axis)) {
        SetChildAlongAxis(*c, axis, start, required);
      } else {
        float own = axis == 0 ? c->size().x : c->size().y;
        SetChildAlongAxis(*c, axis, start + (required - own) * align);
      }
    }
    return;
  }
  float totalMin = Total(axis, false), totalPref = Total(axis, true);
  float totalFlex = 0;
  for (auto* c : kids) totalFlex += ChildSizes(*c, axis).flexible;
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlex = 0;
  float surplus = size - totalPref;
  if (surplus > 0) {
    if (totalFlex == 0) pos = StartOffset(axis, totalPref - pad);
    else perFlex = surplus / totalFlex;
  }
  // Short of room: every child shrinks from preferred toward min alike.
  float t = totalPref != totalMin ? Clamp01((size - totalMin) / (totalPref - totalMin)) : 1;
  for (auto* c : kids) {
    Sizes s = ChildSizes(*c, axis);
    float childSize = Lerp(s.min, s.preferred, t) + s.flexible * perFlex;
    if (Controls(axis)) {
      SetChildAlongAxis(*c, axis, pos, childSize);
    } else {
      float own = axis == 0 ? c->size().x : c->size().y;
      SetChildAlongAxis(*c, axis, pos + (childSize - own) * align);
    }
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::AppendInputs(std::vector<double>& out) {
  out.insert(out.end(), {spacing, childControlWidth ? 1.0 : 0.0, childControlHeight ? 1.0 : 0.0,
                         childForceExpandWidth ? 1.0 : 0.0, childForceExpandHeight ? 1.0 : 0.0});
  for (auto* c : LayoutChildren()) {
    out.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(c)));
    Vec2 pv = c->pivot();
    out.insert(out.end(), {pv.x, pv.y});
    for (int axis = 0; axis < 2; ++axis) {
      Sizes s = ChildSizes(*c, axis);
      out.insert(out.end(), {s.min, s.preferred, s.flexible});
    }
  }
}

}  // namespace engine
