#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// Starts copies of one animation out of step: a random "offset" (0..1) and
// "speed" (0.5..1.5) on the animator of its object.
class RandomAnimationOffsetSetter : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace zolt
