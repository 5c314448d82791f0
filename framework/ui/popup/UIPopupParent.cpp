/*
 * Drives the dimming image and the button of a blocker, with parts given through SetParts or found
 * in Awake. Both fades run through one alpha tween linked to the image, and a missing part is
 * tolerated.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopupParent.h"

#include "engine/tween/Tween.h"
#include "framework/ui/style/Style.h"

namespace {
engine::TweenHandle FadeAlpha(engine::Image& image, float to, float duration) {
  engine::Image* img = &image;
  return engine::Tween::To<float>(engine::TweenTarget{img, "alpha"}, [img] { return img->alpha(); },
                                  [img](float a) { img->SetAlpha(a); }, to, duration)
      .SetLink(image);
}
}  // namespace

void UIPopupParent::Awake() {
  if (!_button) _button.Reset(GetComponent<engine::Button>());
  if (!_screenImage) _screenImage.Reset(GetComponent<engine::Image>());
}

void UIPopupParent::SetParts(engine::Button* button, engine::Image* screenImage) {
  _button.Reset(button);
  _screenImage.Reset(screenImage);
}

void UIPopupParent::FadeIn(float alpha) {
  engine::Image* image = _screenImage.get();
  if (!image) return;
  // kBackdrop carries an alpha of 0.7, so it is set to 0 first; the fade would otherwise start
  // from there.
  image->SetColor(zolt::style::color::kBackdrop.WithAlpha(0));
  FadeAlpha(*image, alpha, 0.3f).SetEase(engine::Ease::OutQuad);
}

void UIPopupParent::FadeOut(std::function<void()> onComplete) {
  engine::Image* image = _screenImage.get();
  if (!image) {
    // With no image to fade, the callback still runs, at once, so the caller's follow-up is not
    // lost.
    if (onComplete) onComplete();
    return;
  }
  FadeAlpha(*image, 0.0f, 0.3f).SetEase(engine::Ease::InQuad).OnComplete(std::move(onComplete));
}

void UIPopupParent::SetInteractable(bool on) {
  if (_button) _button->SetInteractable(on);
}
