#pragma once
#include "engine/ui/Image.h"
#include "framework/ui/transition/UIElementBase.h"

namespace KorviCorp::UI {

// Fades the image on its object; with raycastTarget it catches touches only while
// the progress is above 0.1.
class FadeImageElement : public UIElementBase {
 public:
  float onAlpha = 1;
  float offAlpha = 0;
  bool raycastTarget = true;

 protected:
  void OnStart() override;
  void OnProgressChanged(float progress) override;

 private:
  engine::ComponentRef<engine::Image> _image;
  engine::Color _originalColor;
};

}  // namespace KorviCorp::UI
