/*
 * Prints log lines to stderr and hands them to registered sinks. Write does both on the calling
 * thread; Post prints at once but queues the entry until DeliverPosted passes it on. One mutex
 * guards the shared state and is released before sinks are called.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::vector<LogEntry> posted;
  int nextId = 1;
  bool consoleEnabled = true;
  LogLevel consoleLevel = LogLevel::Info;
};
// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace {
void PrintToConsole(const LogEntry& entry) {
  bool console;
  LogLevel consoleLevel;
  {
    // The settings are copied under the lock, so that it is not held during the output.
    std::lock_guard lock(State().mutex);
    console = State().consoleEnabled;
    consoleLevel = State().consoleLevel;
  }
  if (console && entry.level >= consoleLevel) std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.text.c_str());
}

void CallSinks(const LogEntry& entry) {
  // A copy, so that a sink may add or remove sinks while it runs.
  std::vector<Log::Sink> sinks;
  {
    std::lock_guard lock(State().mutex);
    for (auto& [id, sink] : State().sinks) sinks.push_back(sink);
  }
  // Called without the lock: the mutex is not recursive, so a sink that logs or removes itself
  // would otherwise deadlock.
  for (auto& sink : sinks) sink(entry);
}
}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogEntry entry{level, std::move(text)};
  PrintToConsole(entry);
  CallSinks(entry);
}

void Log::Post(LogLevel level, std::string text) {
  LogEntry entry{level, std::move(text)};
  PrintToConsole(entry);
  std::lock_guard lock(State().mutex);
  State().posted.push_back(std::move(entry));
}

void Log::DeliverPosted() {
  std::vector<LogEntry> posted;
  {
    std::lock_guard lock(State().mutex);
    if (State().posted.empty()) return;
    // Swapping empties the queue under the lock; a line posted during delivery waits for the next
    // call.
    posted.swap(State().posted);
  }
  for (const LogEntry& entry : posted) CallSinks(entry);
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  // Ids only count up from 1, so a removed sink's id is not handed out again.
  int id = State().nextId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  auto& s = State().sinks;
  s.erase(std::remove_if(s.begin(), s.end(), [id](auto& p) { return p.first == id; }), s.end());
}

// Compares by enum order: Warning hides Info lines on the console, but sinks still receive them.
void Log::SetConsoleLevel(LogLevel minimum) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = enabled;
}

// The sink keeps a pointer to this object, so the capture must stay in place and unregister before
// its members go.
LogCapture::LogCapture() {
  sinkId_ = Log::AddSink([this](const LogEntry& e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(e);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

// Matches the whole text: "load" does not match the entry "load failed", though ContainsSubstring
// does.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(part) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
