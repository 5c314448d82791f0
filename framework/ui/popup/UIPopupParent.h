#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"

// The blocker under one popup: a full-area button and the image that dims what lies
// below. Without parts set it uses the Button and Image on its own object.
class UIPopupParent : public engine::Component {
 public:
  void SetParts(engine::Button* button, engine::Image* screenImage);
  engine::Button* Button() const { return _button.get(); }
  engine::Image* ScreenImage() const { return _screenImage.get(); }

  // From black at alpha 0 to `alpha` over 0.3 s (OutQuad).
  void FadeIn(float alpha);
  // To alpha 0 over 0.3 s (InQuad), then onComplete.
  void FadeOut(std::function<void()> onComplete);
  void SetInteractable(bool on);

 protected:
  void Awake() override;

 private:
  engine::ComponentRef<engine::Button> _button;
  engine::ComponentRef<engine::Image> _screenImage;
};
