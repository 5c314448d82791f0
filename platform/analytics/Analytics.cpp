/*
 * Records events and user properties twice: in memory, where the queries look, and as JSON lines
 * in a file. Settings and records are single static objects shared by all callers. With collection
 * off, both kinds of record are dropped before either place is touched. Memory is updated first,
 * so an entry can still be queried when the file cannot be opened.
 */
#include "platform/analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"

namespace platform {

namespace {

struct Recorded {
  std::deque<AnalyticsEvent> events;
  std::map<std::string, std::string> properties;
};

struct Settings {
  AnalyticsLogLevel logLevel = AnalyticsLogLevel::Info;
  bool collection = true;
  // 30 minutes, which is 1800000 ms.
  std::chrono::milliseconds sessionTimeout{30 * 60 * 1000};
  DependencyStatus dependencies = DependencyStatus::Available;
};

// Built on first use, so a call made during another file's static initialisation still finds the
// defaults. The setters write through the returned reference.
Settings& Config() {
  static Settings s;
  return s;
}

Recorded& State() {
  static Recorded r;
  return r;
}

// Opens the file anew for each line and closes it on return. Binary mode keeps '\n' a single byte
// on Windows; without a path or an open file the line is silently dropped.
void AppendLine(const nlohmann::json& line) {
  const std::string path = Analytics::LogFilePath();
  if (path.empty()) return;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << line.dump() << '\n';
}

}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "UnavailableOther";
}

void Analytics::SetLogLevel(AnalyticsLogLevel level) { Config().logLevel = level; }
AnalyticsLogLevel Analytics::LogLevel() { return Config().logLevel; }
void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { Config().collection = enabled; }
bool Analytics::CollectionEnabled() { return Config().collection; }
void Analytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) { Config().sessionTimeout = timeout; }
std::chrono::milliseconds Analytics::SessionTimeoutDuration() { return Config().sessionTimeout; }

engine::Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
  // Taken before the wait, so a status scripted during that frame affects only later checks.
  const DependencyStatus status = Config().dependencies;
  co_await engine::NextFrame();
  co_return status;
}

void Analytics::ScriptDependencyStatus(DependencyStatus status) { Config().dependencies = status; }

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!Config().collection) return;
  auto& s = State();
  s.events.push_back({name, parameters});
  // Trimmed after the push: the 4097th event pushes out the oldest.
  if (s.events.size() > kRecentLimit) s.events.pop_front();
  nlohmann::json params = nlohmann::json::array();
  for (const auto& p : parameters) {
    nlohmann::json v;
    // Assigns the value under its own type, so the integer 3 is written as 3, the double 3 as 3.0
    // and a text in quotes.
    std::visit([&v](const auto& x) { v = x; }, p.value);
    // An array of name and value pairs keeps the order of the parameters and any repeated names,
    // which a single JSON object would not.
    params.push_back({{"name", p.name}, {"value", v}});
  }
  AppendLine({{"event", name}, {"params", params}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!Config().collection) return;
  // Memory keeps the latest value of a name, while the file gets a line for each call.
  State().properties[name] = value;
  AppendLine({{"user_property", name}, {"value", value}});
}

const std::deque<AnalyticsEvent>& Analytics::RecentEvents() { return State().events; }

std::optional<AnalyticsEvent> Analytics::LastEvent(const std::string& name) {
  const auto& events = State().events;
  // Searches from the newest event back and returns a copy, which stays valid after the original
  // is trimmed away.
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->name == name) return *it;
  return std::nullopt;
}

std::optional<std::string> Analytics::UserProperty(const std::string& name) {
  const auto& props = State().properties;
  auto it = props.find(name);
  // No value means the property was not set, which differs from one set to an empty string.
  if (it == props.end()) return std::nullopt;
  return it->second;
}

std::string Analytics::LogFilePath() {
  const std::string& dir = engine::Application::persistentDataPath();
  // Asked for on each call, so a changed data folder applies from the next line written.
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / "analytics.jsonl").string();
}

void Analytics::ClearRecorded() {
  State().events.clear();
  State().properties.clear();
  // The log file is left as it is; only memory and settings are reset.
  Config() = Settings{};
}

}  // namespace platform
