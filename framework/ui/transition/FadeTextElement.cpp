/*
 * Each faded colour is derived from the label's colour as read at start, not from its current one,
 * so alpha changes do not accumulate between steps.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transition/FadeTextElement.h"

namespace KorviCorp::UI {

void FadeTextElement::OnStart() {
  _text.Reset(GetComponent<engine::Text>());
  if (_text) _originalColor = _text->color();
}

void FadeTextElement::OnProgressChanged(float progress) {
  engine::Text* text = _text.get();
  if (!text) return;
  text->SetColor(_originalColor.WithAlpha(offAlpha + (onAlpha - offAlpha) * engine::Clamp01(progress)));
  text->SetRaycastTarget(progress > 0.1f);
}

}  // namespace KorviCorp::UI
