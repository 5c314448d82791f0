/*
 * Keeps weak entries for groups and forwards on and off calls to those still alive, pruning dead
 * ones as it goes.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transition/UIElementGroupController.h"

#include <algorithm>

using KorviCorp::UI::UIElementGroup;

void UIElementGroupController::Prune() {
  std::erase_if(_uiElementGroups, [](auto& r) { return !r; });
}

void UIElementGroupController::Register(UIElementGroup& group) {
  Prune();
  for (auto& r : _uiElementGroups)
    if (r.get() == &group) return;
  _uiElementGroups.emplace_back(&group);
}

void UIElementGroupController::Remove(UIElementGroup& group) {
  std::erase_if(_uiElementGroups, [&](auto& r) { return !r || r.get() == &group; });
}

void UIElementGroupController::TurnOn(float duration) {
  Prune();
  // A transition's first step runs handlers inside the call, and these may register or remove
  // groups; looping over a copy keeps the iteration valid, and get() is checked again for groups
  // destroyed meanwhile.
  auto groups = _uiElementGroups;
  for (auto& r : groups)
    if (UIElementGroup* g = r.get()) g->TurnOn(duration);
}

void UIElementGroupController::TurnOff(float duration) {
  Prune();
  auto groups = _uiElementGroups;
  for (auto& r : groups)
    if (UIElementGroup* g = r.get()) g->TurnOff(duration);
}

int UIElementGroupController::Count() {
  Prune();
  return static_cast<int>(_uiElementGroups.size());
}
