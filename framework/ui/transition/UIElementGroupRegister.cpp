/*
 * The group is remembered only once registered, so OnDestroy has nothing to remove if Awake
 * returned early or the group is already gone.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transition/UIElementGroupRegister.h"

void UIElementGroupRegister::Awake() {
  auto* group = GetComponent<KorviCorp::UI::UIElementGroup>();
  if (!group || !_uiElementGroupController) return;
  _uiElementGroupController->Register(*group);
  _registered.Reset(group);
}

void UIElementGroupRegister::OnDestroy() {
  if (auto* group = _registered.get(); group && _uiElementGroupController) _uiElementGroupController->Remove(*group);
}
