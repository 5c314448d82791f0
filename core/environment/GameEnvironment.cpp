#include "core/environment/GameEnvironment.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/save/SaveManager.h"

namespace zolt {

using Korvi::Save::SaveManager;

GameEnvironment* GameEnvironment::Get(const engine::Component& component) {
  return component.gameObject().GetComponentInParent<GameEnvironment>();
}

void GameEnvironment::RegisterEntry(std::type_index type, void* object, Korvi::Save::ISaveable* saveable,
                                    IResetWithEnvironment* resettable) {
  auto it = std::find_if(_objectTable.begin(), _objectTable.end(), [&](const Entry& e) { return e.type == type; });
  if (it != _objectTable.end()) {
    // A repeated registration of one object must not list it twice among the children.
    if (saveable) _saveables.erase(std::remove(_saveables.begin(), _saveables.end(), saveable), _saveables.end());
    it->object = object;
    it->saveable = saveable;
    it->resettable = resettable;
  } else {
    _objectTable.push_back({type, object, saveable, resettable});
  }
  // One object registered under several types (the score controller as itself and
  // as IScoreGetter) is still one child of the save.
  if (saveable && std::find(_saveables.begin(), _saveables.end(), saveable) == _saveables.end())
    _saveables.push_back(saveable);
}

void* GameEnvironment::Find(std::type_index type, const char* name) const {
  for (const Entry& e : _objectTable)
    if (e.type == type) return e.object;
  throw KeyNotFoundException(std::string("GameEnvironment :: no object registered as ") + name);
}

void GameEnvironment::Save() { SaveManager::Save(*this); }

bool GameEnvironment::Load() { return SaveManager::Load(*this); }

bool GameEnvironment::HaveSaveFile() { return SaveManager::HaveSaveFile(*this); }

void GameEnvironment::ClearSave() { SaveManager::DeleteSaveFile(*this); }

void GameEnvironment::Reset() {
  ClearSave();
  // Copied: a reset handler may register further objects.
  const std::vector<Entry> entries = _objectTable;
  for (const Entry& e : entries)
    if (e.resettable) e.resettable->OnEnvironmentReset();
}

}  // namespace zolt
