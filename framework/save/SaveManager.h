#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/save/CapturedSave.h"
#include "framework/save/INestedSaveable.h"
#include "framework/save/ISaveCodec.h"
#include "framework/save/ISaveable.h"
#include "framework/save/SaveExceptions.h"
#include "framework/save/nrbf/SaveDict.h"

namespace Korvi::Save {

// The save store: one file per saveable key under the app's data folder. Saving
// captures the data at once and writes it on a worker thread; loading is
// synchronous. Every operation runs on the main thread.
class SaveManager {
 public:
  // The folder becomes <persistent data>/save. Also starts a fresh existence cache
  // (after the writes of an earlier folder have finished), as a new run would.
  static void Initialize();

  // Throws SerializationException when a child's key clashes with a key already in
  // its parent's data; the key still counts as saved in the cache then. A
  // saveable's capture, when it offers one, is built into its dictionary on the
  // worker; the others' dictionaries are built here.
  static void Save(ISaveable& saveable);
  // False when there is no file (with a warning) or the file is damaged; the
  // object is untouched then. A damaged file (unreadable, not a dictionary,
  // another record's data, or data the record refuses with InvalidCastException)
  // is moved into save/damaged/ with one warning, so that the next save cannot
  // overwrite it.
  static bool Load(ISaveable& saveable);
  static bool HaveSaveFile(ISaveable& saveable) { return HaveSaveFile(saveable.Key()); }
  static bool HaveSaveFile(const std::string& key);
  // Also drops the key's pending writes.
  static void DeleteSaveFile(ISaveable& saveable) { DeleteSaveFile(saveable.Key()); }
  static void DeleteSaveFile(const std::string& key);
  static void DeleteAllSaveFiles();
  // Until the next Initialize, saves change nothing on disk: a wipe that ends the
  // run must not be undone by what the quit and the teardown save.
  static void StopWriting();

  // Blocks until every queued write is on disk, then hands the writer's log lines
  // to the sinks. For tests and shutdown.
  static void WaitForPendingWrites();
  // Replaces the file codec (tests inject failures); nullptr restores the default.
  static void SetCodec(std::shared_ptr<const ISaveCodec> codec);

 private:
  // The nested capture: each saveable's capture when it offers one, else its
  // dictionary built now.
  static CapturedSave GetSaveData(ISaveable& saveable);
  static void LoadSaveData(ISaveable& saveable, const SaveDict* data);
  static bool CacheSaveStatus(ISaveable& saveable) { return CacheSaveStatus(saveable.Key()); }
  // Moves the key's damaged file aside with the warning; false, for Load.
  static bool SetAside(const std::string& key, const std::string& reason);
  static bool CacheSaveStatus(const std::string& key);

  static std::unordered_map<std::string, bool> _saveStatus;
  static bool _writingStopped;
};

}  // namespace Korvi::Save
