#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

// Keeps room for a 50 dp banner ad at the bottom of its rect.
class SmartBannerResponsiveRect : public engine::Component {
 public:
  void FitRect();
  // The banner's height in screen pixels; it is set as the bottom offset as it is.
  float GetBannerHeight(engine::RectTransform& rect) const;
  static float PixelToDP(float pixel);
  static float DPToPixel(float dp);

 protected:
  void Start() override { FitRect(); }
};
