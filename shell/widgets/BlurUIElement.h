#pragma once
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "framework/ui/transition/UIElementBase.h"

namespace zolt {

// Blurs an image in with a transition: shown while the progress is above 0, its
// material's "_Size" running from 0 to 3. The image gets its own material copy.
class BlurUIElement : public KorviCorp::UI::UIElementBase {
 public:
  static constexpr float kMaxSize = 3;
  engine::ComponentRef<engine::Image> image;

 protected:
  void OnStart() override;
  void OnProgressChanged(float progress) override;
};

}  // namespace zolt
