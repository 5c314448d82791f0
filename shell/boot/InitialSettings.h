#pragma once
#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace zolt {

// Sets the frame-rate target when its scene starts; nothing else.
class InitialSettings : public engine::Component {
 protected:
  void Start() override { engine::Application::SetTargetFrameRate(60); }
};

}  // namespace zolt
