#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "platform/remoteconfig/ConfigValue.h"

namespace platform {

// The remote-configuration service as the game reaches it. The stand-in has no
// server: a fetch reads a JSON object of key/value pairs from a local file
// (<data dir>/remote_config.json unless another file is set); no file, or a file
// that is not such an object, is the service's failure (RemoteConfigException)
// and leaves the earlier values in force; a file that is there but damaged also
// gets a warning naming it and the fault. Main thread only.
class RemoteConfig {
 public:
  static RemoteConfig& Instance();

  void SetDeveloperMode(bool on) { developerMode_ = on; }
  bool DeveloperMode() const { return developerMode_; }

  // An integer default that also fixes what the key's remote value may be.
  struct IntDefault {
    std::string key;
    int64_t value;
    int64_t min;
    int64_t max;
  };

  // Replaces the defaults; the order given is kept for nothing (keys read sorted).
  void SetDefaults(const std::vector<std::pair<std::string, ConfigValue>>& defaults);
  // The same for integer keys: at activation a remote value of such a key that is
  // no integer in [min, max] is dropped with a warning naming it, so its default
  // stays in force.
  void SetDefaults(const std::vector<IntDefault>& defaults);
  // Reads the remote values into the fetched set. Values fetched less than
  // cacheExpirationMinutes ago count as fresh (the stand-in reads the file anyway,
  // so the cache only matters for which values Activate takes).
  engine::Task<> FetchAsync(int cacheExpirationMinutes);
  // Makes the fetched values the active ones; false when nothing new was fetched.
  bool Activate();

  // The active value, else the default, else an empty value.
  ConfigValue GetValue(const std::string& key) const;
  // Every key with a default or an active value, in sorted order.
  std::vector<std::string> Keys() const;

  // The file a fetch reads; empty means the data folder's remote_config.json.
  void SetSourceFile(std::string path) { sourceFile_ = std::move(path); }
  std::string SourceFile() const;
  int LastCacheExpirationMinutes() const { return lastCacheExpiration_; }

  // A new process: no defaults, nothing fetched or active, developer mode off.
  void ResetForTests();

 private:
  std::map<std::string, ConfigValue> defaults_;
  std::map<std::string, std::pair<int64_t, int64_t>> intRanges_;
  std::map<std::string, ConfigValue> active_;
  std::optional<std::map<std::string, ConfigValue>> fetched_;
  std::string sourceFile_;
  bool developerMode_ = false;
  int lastCacheExpiration_ = -1;
};

}  // namespace platform
