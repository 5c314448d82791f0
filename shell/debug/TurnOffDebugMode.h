#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// A click of the button on its object stores debug mode off; the app runs on, and
// what follows the flag hides at once.
class TurnOffDebugMode : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace zolt
