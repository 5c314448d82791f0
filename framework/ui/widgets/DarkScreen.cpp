/*
 * Shows and hides a dimming canvas with a hole over a target. PinLight aims the hole, switches the
 * canvas on and fades it in; TurnOff undoes this without a fade. Start, PinLight and TurnOff each
 * call TakeParts first, which fills only the references still empty.
 */
#include "framework/ui/widgets/DarkScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

void DarkScreen::SetParts(engine::UnmaskHole* unmask, engine::Canvas* canvas, engine::CanvasGroup* canvasGroup) {
  _unmask.Reset(unmask);
  _canvas.Reset(canvas);
  _canvasGroup.Reset(canvasGroup);
}

void DarkScreen::TakeParts() {
  if (!_unmask) _unmask.Reset(gameObject().GetComponentInChildren<engine::UnmaskHole>(true));
  if (!_canvas) _canvas.Reset(GetComponent<engine::Canvas>());
  if (!_canvasGroup) _canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
}

void DarkScreen::Start() {
  TakeParts();
  if (_canvas) _canvas->SetEnabled(false);
}

void DarkScreen::PinLight(engine::RectTransform& target) {
  TakeParts();
  _fadeTween.Kill();
  if (_unmask) _unmask->SetTarget(&target);
  if (_canvas) _canvas->SetEnabled(true);
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) return;
  // Touches are blocked from the first moment, while the fade is still running.
  group->interactable = true;
  group->blocksRaycasts = true;
  _fadeTween = engine::Tween::To<float>(engine::TweenTarget{group, "alpha"}, [group] { return group->alpha; },
                                        [group](float a) { group->alpha = a; }, 1.0f, 0.5f)
                   .SetLink(*group);
}

void DarkScreen::TurnOff() {
  TakeParts();
  // A fade left running would raise alpha again after it is set to 0.
  _fadeTween.Kill();
  if (engine::CanvasGroup* group = _canvasGroup.get()) {
    group->interactable = false;
    group->blocksRaycasts = false;
    group->alpha = 0;
  }
  if (_canvas) _canvas->SetEnabled(false);
}
