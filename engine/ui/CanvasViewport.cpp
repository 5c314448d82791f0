/*
 * Maps points between canvas units, viewport fractions and window pixels, using one uniform scale
 * and a centring offset.
 */
#include "engine/ui/CanvasViewport.h"

#include <algorithm>

#include "engine/ui/UiTypes.h"

namespace engine {

// The smaller ratio wins so that the whole canvas fits: a 1080 x 2400 window gives min(1, 1.25) =
// 1, and Offset then leaves 240 pixels below and above.
float CanvasViewport::Scale() const {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  return std::min(static_cast<float>(screenWidth) / kCanvasWidth, static_cast<float>(screenHeight) / kCanvasHeight);
}

Vec2 CanvasViewport::Offset() const {
  float s = Scale();
  return {(static_cast<float>(screenWidth) - kCanvasWidth * s) * 0.5f,
          (static_cast<float>(screenHeight) - kCanvasHeight * s) * 0.5f};
}

Vec2 CanvasViewport::CanvasToScreen(Vec2 c) const { return Offset() + c * Scale(); }

Vec2 CanvasViewport::ScreenToCanvas(Vec2 p) const { return (p - Offset()) / Scale(); }

Vec2 CanvasViewport::CanvasToViewport(Vec2 c) { return {c.x / kCanvasWidth, c.y / kCanvasHeight}; }

Vec2 CanvasViewport::ViewportToCanvas(Vec2 v) { return {v.x * kCanvasWidth, v.y * kCanvasHeight}; }

}  // namespace engine
