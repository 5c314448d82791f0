/*
 * Start-up keeps the image's colour as the base, and each progress step writes that colour back
 * with an alpha between offAlpha and onAlpha, clamped against curve overshoot.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transition/FadeImageElement.h"

namespace KorviCorp::UI {

void FadeImageElement::OnStart() {
  _image.Reset(GetComponent<engine::Image>());
  if (_image) _originalColor = _image->color();
}

void FadeImageElement::OnProgressChanged(float progress) {
  engine::Image* image = _image.get();
  if (!image) return;
  image->SetColor(_originalColor.WithAlpha(offAlpha + (onAlpha - offAlpha) * engine::Clamp01(progress)));
  if (raycastTarget) image->SetRaycastTarget(progress > 0.1f);
}

}  // namespace KorviCorp::UI
