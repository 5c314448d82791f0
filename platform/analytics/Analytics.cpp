#include "platform/analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"

namespace platform {

namespace {

struct Recorded {
  std::deque<AnalyticsEvent> events;
  std::map<std::string, std::string> properties;
};

Recorded& State() {
  static Recorded r;
  return r;
}

void AppendLine(const nlohmann::json& line) {
  const std::string path = Analytics::LogFilePath();
  if (path.empty()) return;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << line.dump() << '\n';
}

}  // namespace

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  auto& s = State();
  s.events.push_back({name, parameters});
  if (s.events.size() > kRecentLimit) s.events.pop_front();
  nlohmann::json params = nlohmann::json::array();
  for (const auto& p : parameters) {
    nlohmann::json v;
    std::visit([&v](const auto& x) { v = x; }, p.value);
    params.push_back({{"name", p.name}, {"value", v}});
  }
  AppendLine({{"event", name}, {"params", params}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  State().properties[name] = value;
  AppendLine({{"user_property", name}, {"value", value}});
}

const std::deque<AnalyticsEvent>& Analytics::RecentEvents() { return State().events; }

std::optional<AnalyticsEvent> Analytics::LastEvent(const std::string& name) {
  const auto& events = State().events;
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->name == name) return *it;
  return std::nullopt;
}

std::optional<std::string> Analytics::UserProperty(const std::string& name) {
  const auto& props = State().properties;
  auto it = props.find(name);
  if (it == props.end()) return std::nullopt;
  return it->second;
}

std::string Analytics::LogFilePath() {
  const std::string& dir = engine::Application::persistentDataPath();
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / "analytics.jsonl").string();
}

void Analytics::ClearRecorded() {
  State().events.clear();
  State().properties.clear();
}

}  // namespace platform
