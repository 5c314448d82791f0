#include "framework/save/SaveManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/save/SaveFileIO.h"

namespace Korvi::Save {

std::unordered_map<std::string, bool> SaveManager::_saveStatus;
bool SaveManager::_writingStopped = false;

void SaveManager::Initialize() {
  SaveFileIO::WaitForPendingWrites();
  _saveStatus.clear();
  _writingStopped = false;
  SaveFileIO::Initialize(engine::Application::persistentDataPath() + "/save");
}

bool SaveManager::CacheSaveStatus(const std::string& key) {
  auto it = _saveStatus.find(key);
  if (it == _saveStatus.end()) it = _saveStatus.emplace(key, SaveFileIO::HaveSaveFile(key)).first;
  return it->second;
}

void SaveManager::Save(ISaveable& saveable) {
  if (_writingStopped) return;
  const std::string key = saveable.Key();
  CacheSaveStatus(key);
  _saveStatus[key] = true;
  SaveFileIO::Save(GetSaveData(saveable), key);
}

CapturedSave SaveManager::GetSaveData(ISaveable& saveable) {
  auto* nested = dynamic_cast<INestedSaveable*>(&saveable);
  if (!nested) {
    if (auto capture = saveable.CaptureSaveData()) return CapturedSave(std::move(capture));
    return CapturedSave(saveable.GetSaveData());
  }
  CapturedSave data(saveable.GetSaveData());
  for (ISaveable* child : nested->GetChildren()) {
    std::string childKey = child->Key();
    if (data.HasKey(childKey)) throw SerializationException("Child saveable key duplicated with parent's key");
    data.AddChild(std::move(childKey), GetSaveData(*child));
  }
  return data;
}

bool SaveManager::Load(ISaveable& saveable) {
  const std::string key = saveable.Key();
  if (!CacheSaveStatus(key)) {
    engine::Log::Warning("Loading " + key + " failed. No save file exists!");
    return false;
  }
  std::optional<SaveDict> data = SaveFileIO::Load(key);
  if (!data) return false;
  LoadSaveData(saveable, &*data);
  return true;
}

void SaveManager::LoadSaveData(ISaveable& saveable, const SaveDict* data) {
  saveable.Load(data);
  // A child that got no dictionary has nothing to hand on to its own children.
  if (!data) return;
  if (auto* nested = dynamic_cast<INestedSaveable*>(&saveable)) {
    for (ISaveable* child : nested->GetChildren()) {
      const SaveValue* value = data->Find(child->Key());
      if (!value) continue;
      LoadSaveData(*child, value->As<SaveDict>());
    }
  }
}

bool SaveManager::HaveSaveFile(const std::string& key) { return CacheSaveStatus(key); }

void SaveManager::DeleteSaveFile(const std::string& key) {
  CacheSaveStatus(key);
  _saveStatus[key] = false;
  SaveFileIO::DeleteFile(key);
}

void SaveManager::DeleteAllSaveFiles() {
  _saveStatus.clear();
  SaveFileIO::DeleteAllSaveFiles();
}

void SaveManager::StopWriting() { _writingStopped = true; }

void SaveManager::WaitForPendingWrites() { SaveFileIO::WaitForPendingWrites(); }

void SaveManager::SetCodec(std::shared_ptr<const ISaveCodec> codec) { SaveFileIO::SetCodec(std::move(codec)); }

}  // namespace Korvi::Save
