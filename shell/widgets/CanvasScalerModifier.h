#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// Matches the canvas to the screen's width on 16:9 or taller screens, else to its height.
class CanvasScalerModifier : public engine::Component {
 public:
  static float MatchFor(int width, int height);

 protected:
  void Awake() override;
};

}  // namespace zolt
