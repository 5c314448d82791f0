/*
 * Reads the current location once, then follows its changes, so the button can be pressed only at
 * INGAME. Without a Button on the object nothing is subscribed.
 */
#include "shell/boot/InGamePauseButton.h"

#include "core/environment/GamePlacementStack.h"
#include "engine/ui/Button.h"

namespace zolt {

void InGamePauseButton::Start() {
  using Placement = GamePlacementStack::Placement;
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  auto current = GamePlacementStack::CurrentReactive();
  button->SetInteractable(current.Value() == Placement::INGAME);
  _subscription = current.Subscribe([button](Placement p) { button->SetInteractable(p == Placement::INGAME); });
}

}  // namespace zolt
