/*
 * Start resolves the group and both rects, then subscribes, after which each group progress passes
 * through OnCurvedProgress to the subclass's OnProgressChanged.
 */
#include "framework/ui/transition/UIElementBase.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace KorviCorp::UI {

void UIElementBase::Start() {
  if (!group) {
    for (engine::GameObject* g = gameObject().parent(); g; g = g->parent())
      if (auto* found = g->GetComponent<UIElementGroup>()) {
        group.Reset(found);
        break;
      }
  }
  UIElementGroup* g = group.get();
  if (!g) return;
  rectTransform = &engine::RectTransform::Ensure(gameObject());
  groupRectTransform = &engine::RectTransform::Ensure(g->gameObject());
  OnStart();
  // Subscribing calls the handler at once, so OnStart must already have captured the state it
  // uses.
  _subscription = g->Subscribe([this](float p) { OnCurvedProgress(p); });
}

void UIElementBase::OnCurvedProgress(float progress) {
  const float a = animatingRange.x, b = animatingRange.y;
  float t;
  // Equal ends would divide by zero below; a range of 0.5 to 1 turns progress 0.75 into 0.5.
  if (b == a) t = progress >= a ? 1.0f : 0.0f;
  else t = std::clamp((progress - a) / (b - a), 0.0f, 1.0f);
  OnProgressChanged(easeCurve.Evaluate(t));
}

}  // namespace KorviCorp::UI
