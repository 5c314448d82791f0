#pragma once
#include <deque>
#include <map>
#include <string>

namespace platform {

struct AttributionEvent {
  std::string name;
  std::map<std::string, std::string> values;
};

// The install-attribution service. The stand-in appends each call the app makes
// (customer user id, init, start, minimum session gap, events) as one JSON line to
// <data dir>/attribution.jsonl (nothing is written without a data folder) and keeps
// the recent events in memory for tests. The developer key is never written out.
// Events sent before Start are kept and written when it runs. Main thread only.
class Attribution {
 public:
  static constexpr size_t kRecentLimit = 4096;

  static void SetCustomerUserId(const std::string& id);
  static void SetDebugLog(bool on);
  static void Init(const std::string& devKey, const std::string& appId, bool conversionCallbacks);
  static void Start();
  static void SetMinTimeBetweenSessions(int seconds);
  static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  static bool Started();
  static const std::string& CustomerUserId();
  static int MinTimeBetweenSessions();
  static const std::deque<AttributionEvent>& RecentEvents();
  static int CountOf(const std::string& name);
  static std::string LogFilePath();
  static void ClearRecorded();
};

}  // namespace platform
