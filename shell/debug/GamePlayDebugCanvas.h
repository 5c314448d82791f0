#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class Equipment;

// A game scene's debug canvas whose labels take the equipped theme's ink, and
// which a button shows and hides.
class GamePlayDebugCanvas : public engine::Component {
 public:
  const Equipment* equipment = nullptr;

  void Toggle();

 protected:
  void Start() override;

 private:
  engine::Subscription _theme;
};

}  // namespace zolt
