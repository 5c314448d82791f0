#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Scales a canvas laid out for a reference resolution to the screen, matching the
// screen's width (0), its height (1) or a blend of the two in log space.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  float ScaleFactor(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(w + (h - w) * m);
  }
};

}  // namespace engine
