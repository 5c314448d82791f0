#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/settings/SettingsWriter.h"

namespace engine {

// The key-value store of integers, floats and strings. A key holds one kind at a
// time; reading it as another kind gives the default, with one warning per key.
// Loading keeps every entry that reads and drops each bad one with a warning
// naming its key; a file that is no JSON object, or is cut short, keeps the
// entries read before the fault and is moved aside as <file>.<yyyyMMddTHHmmssZ>. Changes reach disk on Save
// (the engine saves about once a second while something changed, and on pause,
// quit and shutdown): the main thread hands a copy of the values to a writer
// thread, which writes a temporary file and renames it over the old one.
class SettingsStore {
 public:
  // An empty path keeps the store in memory only.
  explicit SettingsStore(std::string filePath = {});
  // Waits until every handed-over snapshot is on disk.
  ~SettingsStore();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Hands a copy of the values to the writer if anything changed since the last
  // Save, or if the last write failed; returns at once.
  void Save();
  // Save, then wait for the writer; false when the write failed.
  bool Flush();
  // From now on Save and Flush leave the file as it is; the values still change in
  // memory. For a wipe that ends the run.
  void StopWriting() { stopped_ = true; }
  // Something changed since the last Save, or the last write failed.
  bool dirty() const;
  const std::string& filePath() const { return path_; }

 private:
  void Load();
  void SetAside(const std::string& fault, size_t kept);
  void WarnKind(const std::string& key, const char* asked) const;
  SettingsSnapshot values_;
  mutable std::set<std::string> kindWarned_;
  std::string path_;
  bool dirty_ = false;
  bool stopped_ = false;
  std::unique_ptr<SettingsWriter> writer_;
};

// The running engine's store.
class Settings {
 public:
  static SettingsStore& Store();
  static int GetInt(const std::string& k, int d = 0) { return Store().GetInt(k, d); }
  static float GetFloat(const std::string& k, float d = 0) { return Store().GetFloat(k, d); }
  static std::string GetString(const std::string& k, const std::string& d = {}) { return Store().GetString(k, d); }
  static void SetInt(const std::string& k, int v) { Store().SetInt(k, v); }
  static void SetFloat(const std::string& k, float v) { Store().SetFloat(k, v); }
  static void SetString(const std::string& k, const std::string& v) { Store().SetString(k, v); }
  static bool HasKey(const std::string& k) { return Store().HasKey(k); }
  static void DeleteKey(const std::string& k) { Store().DeleteKey(k); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }
};

}  // namespace engine
