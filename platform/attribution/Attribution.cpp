/*
 * Records attribution calls in one process-wide State and appends them as JSON lines to a log
 * file. SendEvent holds events back until Start has run; Start then passes the queue through
 * Deliver in sending order, and later events go to Deliver directly. Init alone does not release
 * the queue. No lock guards the State.
 */
#include "platform/attribution/Attribution.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"

namespace platform {

namespace {

struct State {
  std::string customerUserId;
  std::string appId;
  bool debugLog = false;
  bool initialised = false;
  bool started = false;
  int minTimeBetweenSessions = 0;
  std::deque<AttributionEvent> recent;
  std::vector<AttributionEvent> beforeStart;
};

State& S() {
  static State s;
  return s;
}

void AppendLine(const nlohmann::json& line) {
  const std::string path = Attribution::LogFilePath();
  if (path.empty()) return;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << line.dump() << '\n';
}

// The customer id is read at delivery, so a queued event carries the id in force when Start runs,
// not the one at SendEvent. When the 4097th event arrives the first leaves memory, but its line
// stays in the file.
void Deliver(const AttributionEvent& e) {
  auto& s = S();
  s.recent.push_back(e);
  if (s.recent.size() > Attribution::kRecentLimit) s.recent.pop_front();
  AppendLine({{"event", e.name}, {"values", e.values}, {"customer_user_id", s.customerUserId}});
}

}  // namespace

void Attribution::SetCustomerUserId(const std::string& id) {
  S().customerUserId = id;
  AppendLine({{"customer_user_id", id}});
}

void Attribution::SetDebugLog(bool on) { S().debugLog = on; }

void Attribution::Init(const std::string& devKey, const std::string& appId, bool conversionCallbacks) {
  auto& s = S();
  s.appId = appId;
  s.initialised = true;
  AppendLine({{"init", appId}, {"dev_key_set", !devKey.empty()}, {"conversion_callbacks", conversionCallbacks}});
}

void Attribution::Start() {
  auto& s = S();
  if (s.started) return;
  s.started = true;
  AppendLine({{"start", s.appId}});
  for (const auto& e : s.beforeStart) Deliver(e);
  s.beforeStart.clear();
}

void Attribution::SetMinTimeBetweenSessions(int seconds) {
  S().minTimeBetweenSessions = seconds;
  AppendLine({{"min_time_between_sessions", seconds}});
}

void Attribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  AttributionEvent e{name, values};
  if (!S().started) {
    S().beforeStart.push_back(std::move(e));
    return;
  }
  Deliver(e);
}

bool Attribution::Started() { return S().started; }
const std::string& Attribution::CustomerUserId() { return S().customerUserId; }
int Attribution::MinTimeBetweenSessions() { return S().minTimeBetweenSessions; }
const std::deque<AttributionEvent>& Attribution::RecentEvents() { return S().recent; }

// Looks only at the recent deque: events still waiting for Start are not counted, nor are those
// pushed out by the limit.
int Attribution::CountOf(const std::string& name) {
  const auto& r = S().recent;
  return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const AttributionEvent& e) { return e.name == name; }));
}

std::string Attribution::LogFilePath() {
  const std::string& dir = engine::Application::persistentDataPath();
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / "attribution.jsonl").string();
}

// Clears the started flag and the queue too, so new events wait for the next Start. Lines already
// in the log file stay.
void Attribution::ClearRecorded() { S() = State{}; }

}  // namespace platform
