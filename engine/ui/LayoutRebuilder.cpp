/*
 * Sizes and places a tree of UI objects in two kinds of pass, and answers the size queries of
 * layouts. Fitters works from the children up and reports whether a Fit call returned true; Groups
 * works from the parents down, so a nested group has been given its size before it places its own
 * children. Both rebuild methods run fitters, groups and fitters again, and repeat the groups only
 * if that second fitter pass reported a change.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

LayoutGroup* GroupOf(const GameObject& go) {
  for (auto* g : go.GetComponents<LayoutGroup>())
    if (g->enabled()) return g;
  return nullptr;
}

LayoutElement* ElementOf(const GameObject& go) {
  auto* le = go.GetComponent<LayoutElement>();
  return le && le->enabled() ? le : nullptr;
}

bool Fitters(GameObject& go) {
  if (!go.activeSelf()) return false;
  bool changed = false;
  // The |= evaluates its right side even when changed is already true, so one changed child does
  // not keep its siblings from being fitted.
  for (auto& ch : go.children()) changed |= Fitters(*ch);
  for (auto* f : go.GetComponents<ContentSizeFitter>())
    if (f->enabled()) changed |= f->Fit();
  return changed;
}

// An inactive object ends the walk for its whole subtree, while one without an enabled group is
// passed through to its children.
void Groups(GameObject& go, bool force) {
  if (!go.activeSelf()) return;
  if (LayoutGroup* g = GroupOf(go)) {
    if (force) g->Arrange();
    else g->ArrangeIfChanged();
  }
  for (auto& ch : go.children()) Groups(*ch, force);
}

// Zero counts as set: a base of 80 by 30 with x -1 and y 0 gives 80 by 0.
Vec2 Override(Vec2 base, float x, float y) { return {x >= 0 ? x : base.x, y >= 0 ? y : base.y}; }

}  // namespace

Vec2 LayoutRebuilder::MinSize(RectTransform& rt) {
  Vec2 base;
  if (LayoutGroup* g = GroupOf(rt.gameObject())) base = g->MinSize();
  if (LayoutElement* le = ElementOf(rt.gameObject())) base = Override(base, le->minWidth, le->minHeight);
  return base;
}

Vec2 LayoutRebuilder::PreferredSize(RectTransform& rt) {
  Vec2 base;
  if (LayoutGroup* g = GroupOf(rt.gameObject())) {
    base = g->PreferredSize();
  } else {
    // Each axis takes its own maximum, so graphics of 100 by 20 and 60 by 50 give 100 by 50.
    for (auto* gr : rt.gameObject().GetComponents<Graphic>()) {
      if (!gr->enabled()) continue;
      Vec2 p = gr->PreferredSize();
      base = {std::max(base.x, p.x), std::max(base.y, p.y)};
    }
  }
  if (LayoutElement* le = ElementOf(rt.gameObject())) base = Override(base, le->preferredWidth, le->preferredHeight);
  // The minimum is applied last and wins over an explicit preferred size: preferred 40 with
  // minimum 60 gives 60.
  Vec2 mn = MinSize(rt);
  return {std::max(base.x, mn.x), std::max(base.y, mn.y)};
}

Vec2 LayoutRebuilder::FlexibleSize(RectTransform& rt) {
  Vec2 base;
  if (LayoutElement* le = ElementOf(rt.gameObject())) base = Override(base, le->flexibleWidth, le->flexibleHeight);
  return base;
}

// A wrapped text's preferred height depends on the width a group gives it, so a
// fitter above it may only be right once the groups have run: one more round then.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  Fitters(rect.gameObject());
  Groups(rect.gameObject(), true);
  if (Fitters(rect.gameObject())) Groups(rect.gameObject(), true);
}

void LayoutRebuilder::RebuildIfNeeded(RectTransform& root) {
  Fitters(root.gameObject());
  Groups(root.gameObject(), false);
  if (Fitters(root.gameObject())) Groups(root.gameObject(), false);
}

}  // namespace engine
