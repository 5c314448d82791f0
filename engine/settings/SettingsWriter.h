#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace engine {

using SettingsValue = std::variant<int, float, std::string>;
using SettingsSnapshot = std::map<std::string, SettingsValue>;

// The settings file's text for a snapshot.
std::string EncodeSettings(const SettingsSnapshot& values);

// Writes snapshots of the settings to one file on its own thread, so that the
// flush to disk never stalls a frame. Snapshots land in the order they were
// handed over; one handed over while an older one still waits replaces it, since
// the older would be overwritten at once anyway.
class SettingsWriter {
 public:
  explicit SettingsWriter(std::string path);
  // Writes whatever is still queued, then stops.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  void Submit(SettingsSnapshot snapshot);
  // Blocks until nothing is queued or being written; true when the last write
  // succeeded (or there was none).
  bool Wait();
  // The newest finished write failed and nothing newer is queued.
  bool Failed();

 private:
  void Run();

  const std::string path_;
  std::mutex lock_;
  std::condition_variable wake_, idle_;
  std::optional<SettingsSnapshot> queued_;
  bool writing_ = false;
  bool lastFailed_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
