#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsParameter.h"

namespace platform {

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// The analytics service. The stand-in appends every event and user property as
// one JSON line to <data dir>/analytics.jsonl (nothing is written without a data
// folder) and keeps the most recent ones in memory for tests. Main thread only.
class Analytics {
 public:
  static constexpr size_t kRecentLimit = 4096;

  static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);

  static const std::deque<AnalyticsEvent>& RecentEvents();
  // The last event of that name, if any was logged since the last clear.
  static std::optional<AnalyticsEvent> LastEvent(const std::string& name);
  static std::optional<std::string> UserProperty(const std::string& name);
  static std::string LogFilePath();
  static void ClearRecorded();
};

}  // namespace platform
