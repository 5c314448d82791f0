#pragma once
#include "engine/core/Math.h"

namespace engine {

// Conversions between the logical 1080 x 1920 canvas, viewport fractions (0..1
// across the canvas) and the pixels of a window. A window of another shape shows the
// canvas letterboxed: scaled uniformly to fit and centred, with bars on the long
// sides. All three use origin bottom-left, y up. Backends hand input to the engine
// already converted to canvas points.
struct CanvasViewport {
  int screenWidth = 1080;
  int screenHeight = 1920;

  // Pixels per canvas unit, and where the canvas's lower-left corner lands.
  float Scale() const;
  Vec2 Offset() const;

  Vec2 CanvasToScreen(Vec2 canvas) const;
  // A window pixel as a canvas point; points on the bars fall outside 0..1080 x 0..1920.
  Vec2 ScreenToCanvas(Vec2 screen) const;

  static Vec2 CanvasToViewport(Vec2 canvas);
  static Vec2 ViewportToCanvas(Vec2 viewport);
};

}  // namespace engine
