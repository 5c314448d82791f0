#pragma once
#include "engine/scene/Component.h"
#include "framework/ui/transition/UIElementGroupController.h"

// Registers the group on its object with a controller when it wakes, and removes
// it again when destroyed.
class UIElementGroupRegister : public engine::Component {
 public:
  UIElementGroupController* _uiElementGroupController = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<KorviCorp::UI::UIElementGroup> _registered;
};
