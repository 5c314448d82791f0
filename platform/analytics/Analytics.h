#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace platform {

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The answer of the service's check of what it needs on the device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
const char* ToString(DependencyStatus status);

// The analytics service. The stand-in appends every event and user property as
// one JSON line to <data dir>/analytics.jsonl (nothing is written without a data
// folder) and keeps the most recent ones in memory for tests. Main thread only.
class Analytics {
 public:
  static constexpr size_t kRecentLimit = 4096;

  static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);

  // The service's own logging, collection switch (off: events and user properties
  // are dropped) and the idle time after which a new session starts.
  static void SetLogLevel(AnalyticsLogLevel level);
  static AnalyticsLogLevel LogLevel();
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool CollectionEnabled();
  static void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);
  static std::chrono::milliseconds SessionTimeoutDuration();

  // Checks (and would fix) the platform dependencies; answers on the next frame
  // with the scripted status, Available unless a test says otherwise.
  static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  static void ScriptDependencyStatus(DependencyStatus status);

  static const std::deque<AnalyticsEvent>& RecentEvents();
  // The last event of that name, if any was logged since the last clear.
  static std::optional<AnalyticsEvent> LastEvent(const std::string& name);
  static std::optional<std::string> UserProperty(const std::string& name);
  static std::string LogFilePath();
  // Also puts the service's settings and script back to their defaults.
  static void ClearRecorded();
};

}  // namespace platform
