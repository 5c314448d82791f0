#pragma once
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zolt {

// The popup "theme_purchased": the bought skin and the total score bonus counting
// up from before the purchase to after it; then it closes by itself or at a touch.
class ThemePurchasedPopup : public UIPopup {
 public:
  static constexpr const char* kId = "theme_purchased";

  struct Parts {
    engine::Text* counterText = nullptr;
    engine::GameObject* buttonTransform = nullptr;
    engine::Image* image = nullptr;
    engine::Button* okButton = nullptr;
    engine::Color startColor{1, 0.85f, 0.3f, 1};
    engine::Color endColor{0.45f, 1, 0.55f, 1};
  };
  explicit ThemePurchasedPopup(Parts parts) : _p(parts) {}

 protected:
  void OnAwake() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void OnDestroy() override { _sequence.Kill(); }

 private:
  engine::Task<> CloseLater(int show);
  Parts _p;
  engine::SequenceHandle _sequence;
  int _show = 0;
};

}  // namespace zolt
