#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// Gives the canvas on its object the main camera as its world camera.
class WorldSpaceCanvasCameraLinker : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace zolt
