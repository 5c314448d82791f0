/*
 * Start sends the group to the state held in on, and each key press flips that flag, which is
 * separate from the group's own IsOn.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transition/UIElementGroupTester.h"

#include "engine/core/Engine.h"

namespace KorviCorp::UI {

void UIElementGroupTester::Start() {
  if (!targetGroup) return;
  if (on) targetGroup->TurnOn(time);
  else targetGroup->TurnOff(time);
}

void UIElementGroupTester::Update() {
  if (!targetGroup || !engine::Engine::Current()->input().GetKeyDown(key)) return;
  const bool wasOn = on;
  on = !on;
  if (wasOn) targetGroup->TurnOff(time);
  else targetGroup->TurnOn(time);
}

}  // namespace KorviCorp::UI
