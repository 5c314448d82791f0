#pragma once
#include "engine/ui/Text.h"
#include "framework/ui/transition/UIElementBase.h"

namespace KorviCorp::UI {

// Fades the label on its object; it catches touches only while the progress is above 0.1.
class FadeTextElement : public UIElementBase {
 public:
  float onAlpha = 1;
  float offAlpha = 0;

 protected:
  void OnStart() override;
  void OnProgressChanged(float progress) override;

 private:
  engine::ComponentRef<engine::Text> _text;
  engine::Color _originalColor;
};

}  // namespace KorviCorp::UI
