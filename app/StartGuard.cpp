/*
 * Checks the data folder, reports why the app stops, and remembers why a start failed.
 * StartFailure collects the log's error lines from its construction until the start answers, a
 * step fails or the object goes. The log sink and the running start share its state, so either may
 * outlive the object, and one mutex guards the errors and flags.
 */
#include "app/StartGuard.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include "core/scene/NormalGameApp.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifdef ZOLT_HAVE_SDL
#include "engine/backends/sdl/SdlBackend.h"
#endif

namespace app {

namespace fs = std::filesystem;

std::optional<std::string> CheckDataFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // A folder that already exists is no error, so what counts is whether one is there; ec only adds
  // the reason to the message.
  if (!fs::is_directory(path)) {
    return "The data folder " + path + " cannot be created" + (ec ? ": " + ec.message() : std::string());
  }
  // Saves go through temporary files beside their targets: writing one here is
  // what every save will need.
  const fs::path probe = fs::path(path) / ".zolt-write-check";
  bool written;
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    // Without the flush the few bytes could wait in the stream's buffer, and a failed write would
    // only come up, unseen, at the close.
    written = out && (out << "zolt").flush();
  }
  const bool removed = fs::remove(probe, ec) && !ec;
  // Tested before the removal, since a probe that could not be made cannot be removed either.
  if (!written) return "The data folder " + path + " cannot be written";
  if (!removed) return "The data folder " + path + " does not let its files be removed";
  return std::nullopt;
}

void ReportStop(const std::string& message, bool window) {
  engine::Log::Error("zolt: {0}", message);
#ifdef ZOLT_HAVE_SDL
  if (window) engine::SdlBackend::ShowErrorBox("Zolt", message);
#else
  (void)window;
#endif
}

struct StartFailure::State {
  std::mutex mutex;
  std::vector<std::string> errors;
  bool watching = true;
  bool failed = false;
  int sinkId = 0;

  // The sink takes the same mutex, so RemoveSink is called after the lock is released. The
  // exchange leaves 0 behind, so a second call removes nothing.
  void StopWatching() {
    int id;
    {
      std::lock_guard lock(mutex);
      watching = false;
      id = std::exchange(sinkId, 0);
    }
    if (id) engine::Log::RemoveSink(id);
  }
};

StartFailure::StartFailure() : state_(std::make_shared<State>()) {
  // The sink holds the state itself: the log may still call a sink that is being removed.
  state_->sinkId = engine::Log::AddSink([s = state_](const engine::LogEntry& e) {
    if (e.level != engine::LogLevel::Error) return;
    std::lock_guard lock(s->mutex);
    if (s->watching) s->errors.push_back(e.text);
  });
}

StartFailure::~StartFailure() { state_->StopWatching(); }

void StartFailure::StartGame(zolt::GameMode mode, std::optional<int> templateIndex) {
  Watch(zolt::NormalGameApp::Start(mode, templateIndex));
}

void StartFailure::Watch(engine::Task<bool> start) { Run(state_, std::move(start)).Forget(); }

// The state comes by value: it lives in the coroutine's frame, even after the StartFailure is
// gone.
engine::Task<> StartFailure::Run(std::shared_ptr<State> s, engine::Task<bool> start) {
  const bool opened = co_await start;
  // Stops on success too, so errors from later play are not kept as start errors.
  s->StopWatching();
  if (opened) co_return;
  {
    std::lock_guard lock(s->mutex);
    s->failed = true;
  }
  if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
}

void StartFailure::Fail(const std::string& message) {
  // Stops watching first, so the message is kept once, not also as its log line.
  state_->StopWatching();
  engine::Log::Error("zolt: {0}", message);
  {
    std::lock_guard lock(state_->mutex);
    state_->failed = true;
    state_->errors.push_back(message);
  }
  if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
}

bool StartFailure::failed() const {
  std::lock_guard lock(state_->mutex);
  return state_->failed;
}

std::string StartFailure::message() const {
  std::lock_guard lock(state_->mutex);
  std::string text = "Zolt cannot start.\n";
  if (state_->errors.empty()) text += "\nThe game could not be opened.";
  for (const std::string& e : state_->errors) text += "\n" + e;
  return text;
}

}  // namespace app
