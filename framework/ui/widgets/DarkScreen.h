#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"

// A dimming overlay with a hole over a target; it blocks touches outside the hole.
class DarkScreen : public engine::Component {
 public:
  // Scene data; missing parts are taken from its own object.
  void SetParts(engine::UnmaskHole* unmask, engine::Canvas* canvas, engine::CanvasGroup* canvasGroup);

  // Fits the hole to the target and fades in to alpha 1 over 0.5 s from the alpha reached.
  void PinLight(engine::RectTransform& target);
  // Hides at once and lets touches through.
  void TurnOff();

 protected:
  void Start() override;

 private:
  void TakeParts();
  engine::ComponentRef<engine::UnmaskHole> _unmask;
  engine::ComponentRef<engine::Canvas> _canvas;
  engine::ComponentRef<engine::CanvasGroup> _canvasGroup;
  engine::TweenHandle _fadeTween;
};
