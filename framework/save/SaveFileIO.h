#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/CapturedSave.h"
#include "framework/save/ISaveCodec.h"
#include "framework/save/nrbf/SaveDict.h"

namespace Korvi::Save {

class SaveManager;

// The save store's file layer: one file per key in DirectoryPath, written by one
// worker thread. Only SaveManager uses it.
class SaveFileIO {
  friend class SaveManager;

  // The folder under DirectoryPath that damaged files are moved into.
  static constexpr const char* kDamagedFolder = "damaged";

  // Also removes the temporaries of writes that a kill interrupted.
  static void Initialize(std::string directoryPath);
  static void RemoveStaleTemporaries();
  static const std::string& DirectoryPath();

  // Queues the write; a busy key's writes run one after another in call order.
  // The worker builds what is left to build, encodes and writes it.
  static void Save(CapturedSave data, const std::string& key);
  struct Loaded {
    std::optional<SaveDict> data;
    // The data was read from the file (not from a write still pending).
    bool fromDisk = false;
    // Why a file that exists gave no data; empty when it did or there is none.
    std::string damage;
  };
  // While writes of the key are pending (or the last one failed), answers from
  // the newest of them without touching the disk.
  static Loaded Load(const std::string& key);
  // Moves the key's file into the damaged folder as <name>.<yyyyMMddTHHmmssZ>;
  // the new path, or nullopt when the file could not be moved.
  static std::optional<std::string> MoveAside(const std::string& key);
  // Drops the key's queued writes; a write already running is discarded.
  static void DeleteFile(const std::string& key);
  // Keeps the damaged folder.
  static void DeleteAllSaveFiles();
  static void CreateDirectory();
  static std::string GetFilePath(const std::string& key);
  // Base64 of the SHA-256 of the key's bytes, every "/" removed; nullopt on failure.
  static std::optional<std::string> SHA256(std::string_view plain);
  static bool HaveSaveFile(const std::string& key);
  // Also hands the worker's log lines to the sinks.
  static void WaitForPendingWrites();
  static void SetCodec(std::shared_ptr<const ISaveCodec> codec);
};

}  // namespace Korvi::Save
