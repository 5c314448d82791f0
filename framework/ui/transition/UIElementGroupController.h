#pragma once
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/transition/UIElementGroup.h"

// A set of groups turned on and off together (a data asset, kept for the run).
// Groups that were destroyed are skipped and dropped.
class UIElementGroupController {
 public:
  void Register(KorviCorp::UI::UIElementGroup& group);
  void Remove(KorviCorp::UI::UIElementGroup& group);
  void TurnOn(float duration);
  void TurnOff(float duration);
  int Count();

 private:
  void Prune();
  std::vector<engine::ComponentRef<KorviCorp::UI::UIElementGroup>> _uiElementGroups;
};
