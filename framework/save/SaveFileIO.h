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

  static void Initialize(std::string directoryPath);
  static const std::string& DirectoryPath();

  // Queues the write; a busy key's writes run one after another in call order.
  // The worker builds what is left to build, encodes and writes it.
  static void Save(CapturedSave data, const std::string& key);
  // nullopt when there is no file or its stream is damaged. While writes of the
  // key are pending, answers from the newest of them without touching the disk.
  // Throws IOException when the file cannot be read and InvalidCastException
  // when its root is not a dictionary.
  static std::optional<SaveDict> Load(const std::string& key);
  // Drops the key's queued writes; a write already running is discarded.
  static void DeleteFile(const std::string& key);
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
