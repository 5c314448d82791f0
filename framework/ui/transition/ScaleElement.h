#pragma once
#include "framework/ui/transition/UIElementBase.h"

// Scales its object uniformly between offScale and onScale (not clamped: curves may
// overshoot); the object is active exactly while the scale is above offScale.
class ScaleElement : public KorviCorp::UI::UIElementBase {
 public:
  float offScale = 0;
  float onScale = 0;

 protected:
  void OnProgressChanged(float progress) override;
};
