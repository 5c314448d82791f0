#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// Its object is active exactly while debug mode is on, for the object's life.
class DisableIfNotDebugMode : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace zolt
