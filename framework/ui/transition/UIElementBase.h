#pragma once
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace KorviCorp::UI {

// An effect driven by a group's progress through its own sub-range and ease curve.
// Without a group set it takes the nearest ancestor's; with none it stays inert.
class UIElementBase : public engine::Component {
 public:
  engine::ComponentRef<UIElementGroup> group;
  engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Vec2 animatingRange{0, 1};

  // The group's progress through the range (a range with equal ends is a step at
  // that point) and the curve.
  void OnCurvedProgress(float progress);

 protected:
  void Start() final;
  virtual void OnStart() {}
  virtual void OnProgressChanged(float /*progress*/) {}

  engine::RectTransform* groupRectTransform = nullptr;
  engine::RectTransform* rectTransform = nullptr;

 private:
  engine::Subscription _subscription;
};

}  // namespace KorviCorp::UI
