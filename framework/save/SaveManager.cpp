#include "framework/save/SaveManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/save/SaveFileIO.h"

#include <vector>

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

namespace {

// A file that shares no key with what the record itself writes holds another
// record's data (or none worth keeping). Records whose data has no fixed keys
// yet (an empty inventory) cannot tell, and take the file.
bool SharesAKey(ISaveable& saveable, const SaveDict& data) {
  if (data.empty()) return true;
  std::vector<std::string> own;
  for (const auto& [k, v] : saveable.GetSaveData()) own.push_back(k);
  if (auto* nested = dynamic_cast<INestedSaveable*>(&saveable))
    for (ISaveable* child : nested->GetChildren()) own.push_back(child->Key());
  if (own.empty()) return true;
  for (const std::string& k : own)
    if (data.Contains(k)) return true;
  return false;
}

}  // namespace

bool SaveManager::Load(ISaveable& saveable) {
  const std::string key = saveable.Key();
  if (!CacheSaveStatus(key)) {
    engine::Log::Warning("Loading " + key + " failed. No save file exists!");
    return false;
  }
  SaveFileIO::Loaded file = SaveFileIO::Load(key);
  if (!file.damage.empty()) return SetAside(key, file.damage);
  if (!file.data) return false;
  if (file.fromDisk && !SharesAKey(saveable, *file.data)) return SetAside(key, "it holds another record's data");
  try {
    LoadSaveData(saveable, &*file.data);
  } catch (const InvalidCastException& e) {
    // A record refusing the data it wrote itself is a fault of the program, not of
    // the file. One that refused its file may have taken part of it: a caller that
    // goes on (a game) resets it.
    if (!file.fromDisk) throw;
    return SetAside(key, e.what());
  }
  return true;
}

bool SaveManager::SetAside(const std::string& key, const std::string& reason) {
  _saveStatus[key] = false;
  if (std::optional<std::string> moved = SaveFileIO::MoveAside(key))
    engine::Log::Warning("Save file of {0} is damaged ({1}); moved to {2}, the record starts from its default.", key,
                         reason, *moved);
  else
    engine::Log::Warning("Save file of {0} is damaged ({1}) and could not be moved aside; the record starts from its "
                         "default.",
                         key, reason);
  return false;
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
