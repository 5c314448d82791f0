#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "shell/boot/cloud/VersionTableReader.h"

namespace zolt {

// One check of the cloud table "ridizidazu-update": which versions must update
// ("force") and which are advised to ("recommend"). A successful check is not
// repeated for _cacheHours, except that a forced answer for the running version is
// never cached: the player cannot relaunch past it.
class ForceUpdateChecker {
 public:
  static constexpr const char* kTable = "ridizidazu-update";
  static constexpr const char* kLastCheckKey = "last_version_check_time";

  ForceUpdateChecker(std::string currentVersion, std::shared_ptr<VersionTableReader> reader, int timeoutMs = 5000,
                     int cacheHours = 12);

  // True when the lists were fetched now; false when the check was skipped or failed.
  engine::Task<bool> FetchForceUpdateData();

  std::vector<std::string> ForceUpdateList;
  std::vector<std::string> UpdateRecommendedList;

  bool IsForced() const;
  bool IsRecommended() const;

 private:
  bool CheckIsCached() const;
  engine::Task<std::vector<platform::CloudItem>> ReadWithTimeout();

  std::string _currentVersion;
  std::shared_ptr<VersionTableReader> _reader;
  int _timeout;
  int _cacheHours;
};

}  // namespace zolt
