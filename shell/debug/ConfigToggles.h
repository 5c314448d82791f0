#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace zolt {

class InGameConfig;

// Switches for testing: the two in-game effects, and parts of the UI shown or hidden.
class ConfigToggles : public engine::Component {
 public:
  InGameConfig* inGameConfig = nullptr;
  engine::ComponentRef<engine::Toggle> effect, levelUp, coinUi, item, backButton, surpriseToggle;
  engine::GameObject* coinUiObject = nullptr;
  engine::GameObject* itemPanelObject = nullptr;
  engine::GameObject* backButtonObject = nullptr;
  engine::GameObject* surpriseObject = nullptr;

 protected:
  void Start() override;
};

}  // namespace zolt
