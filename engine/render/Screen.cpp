/*
 * Keeps the screen's size, density and safe area in process-wide variables that start at the
 * logical size with no safe area set.
 */
#include "engine/render/Screen.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_width{static_cast<int>(Screen::kLogicalWidth)};
std::atomic<int> g_height{static_cast<int>(Screen::kLogicalHeight)};
std::atomic<float> g_dpi{160.0f};
// Set and read on the main thread only.
RectF g_safeArea{0, 0, 0, 0};
}  // namespace

int Screen::width() { return g_width.load(); }
int Screen::height() { return g_height.load(); }
float Screen::dpi() { return g_dpi.load(); }
RectF Screen::safeArea() {
  // An area without width or height counts as unset, and the result then follows the current size:
  // after SetSize(1080, 2400) it is {0, 0, 1080, 2400}.
  if (g_safeArea.w > 0 && g_safeArea.h > 0) return g_safeArea;
  return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}
void Screen::SetSafeArea(RectF area) { g_safeArea = area; }
void Screen::SetSize(int w, int h) {
  // One bad dimension rejects the pair, so both old values stay.
  if (w > 0 && h > 0) {
    g_width.store(w);
    g_height.store(h);
  }
}
void Screen::SetDpi(float d) {
  if (d > 0) g_dpi.store(d);
}

}  // namespace engine
