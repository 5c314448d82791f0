/*
 * Sets the play button's new-game flag from whether a save file exists, at each enable and each
 * time the placement becomes HOME.
 */
#include "shell/widgets/StartButtons.h"

#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameStarter.h"
#include "framework/save/SaveManager.h"
#include "shell/boot/GameStartButton.h"

namespace zolt {

void StartButtons::OnEnable() {
  Refresh();
  _placement = GamePlacementStack::CurrentReactive().Subscribe([this](GamePlacementStack::Placement p) {
    if (p == GamePlacementStack::Placement::HOME) Refresh();
  });
}

// No refresh runs while disabled; the next OnEnable refreshes and subscribes anew.
void StartButtons::OnDisable() { _placement.Dispose(); }

void StartButtons::Refresh() {
  if (!playButton) return;
  playButton->SetNewGame(!Korvi::Save::SaveManager::HaveSaveFile("env_" + GameStarter::GetSerial(GameMode::Normal, 0)));
}

}  // namespace zolt
