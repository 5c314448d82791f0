/*
 * Chooses once, at Awake, which screen side the canvas scales by.
 */
#include "shell/widgets/CanvasScalerModifier.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace zolt {

float CanvasScalerModifier::MatchFor(int width, int height) {
  if (width <= 0) return 0;
  // 1080 x 1920 rounds to the same float as the threshold and gives 0; 1536 x 2048 is about 1.33
  // and gives 1.
  return static_cast<float>(height) / static_cast<float>(width) >= 1.7777778f ? 0.f : 1.f;
}

void CanvasScalerModifier::Awake() {
  if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(engine::Screen::width(), engine::Screen::height());
}

}  // namespace zolt
