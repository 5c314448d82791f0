#include "core/gameflow/GameSaver.h"

#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "framework/save/SaveManager.h"

namespace zolt {

void GameSaver::Awake() { _gameEnvironment = GameEnvironment::Get(*this); }

bool GameSaver::TrySave() {
  if (!_gameEnvironment || _gameEnvironment->GameSerial.empty()) return false;
  using P = GamePlacementStack::Placement;
  const P where = GamePlacementStack::CurrentReactive().Value();
  // The pause menu sits over a board at rest: an operating-system kill in the
  // background must not lose the game.
  if (where != P::INGAME && where != P::PAUSE) return false;
  if (_tutorialHandler && _tutorialHandler()) return false;
  _gameEnvironment->Save();
  return true;
}

void GameSaver::OnApplicationPause(bool paused) {
  if (paused) TrySave();
}

void GameSaver::OnApplicationQuit() {
  // The process ends next: the file must be on disk first.
  if (TrySave()) Korvi::Save::SaveManager::WaitForPendingWrites();
}

}  // namespace zolt
