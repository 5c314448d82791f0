#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// A mode's set-up of its play scene, called by the game loader before and after
// the game is continued or laid out.
class GamePlayLoader : public engine::Component {
 public:
  virtual void SetupBeforeLoad() = 0;
  virtual void SetupAfterLoad() = 0;
};

}  // namespace zolt
