#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// The logical screen the game sees: pointer positions and canvas units share it
// (1080 x 1920, origin bottom-left). The desktop letterboxes it into its window and
// reports the window's density here.
class Screen {
 public:
  static constexpr float kLogicalWidth = 1080;
  static constexpr float kLogicalHeight = 1920;

  static int width();
  static int height();
  static float dpi();
  static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  // Safe area in screen units (the whole screen on the desktop).
  static RectF safeArea();

  // Backends only (and tests standing in for a phone's notch or home bar).
  static void SetSize(int width, int height);
  // An empty rectangle gives the whole screen again.
  static void SetSafeArea(RectF area);
  static void SetDpi(float dpi);
};

}  // namespace engine
