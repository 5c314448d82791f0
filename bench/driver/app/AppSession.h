#pragma once
// One run of the app in this process, started as `zolt --headless` starts it, on a
// data folder that outlives the run. The device clock is pinned and moves with the
// frames, so that a run with a seed is the same every time; input goes in only as
// a finger would give it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/time/DateTime.h"

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine
namespace app {
class StartFailure;
}

namespace appbot {

class AppSession {
 public:
  AppSession(std::string dataDir, uint32_t seed);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // Starts a new run with the device clock at `now` (UTC). False with a message
  // when the app stops at its start.
  bool Start(const Korvi::DateTime& now, std::string& error);
  // Quits as main does: the engine's quit and teardown, then the pending writes.
  void Quit();
  bool running() const { return backend_ != nullptr; }
  // The language the next start picks, as `--lang` gives it ("ko"); empty: English.
  void SetLanguage(std::string lang) { lang_ = std::move(lang); }
  bool quitRequested() const;
  bool startFailed(std::string* message = nullptr) const;

  engine::Engine& engine();
  engine::HeadlessBackend& backend() { return *backend_; }

  // Frames of 1/60 s each; the device clock advances with them.
  void Step(int frames = 1);
  // Game time of this run, in seconds.
  double Seconds() const { return seconds_; }

  const std::vector<double>& frameMs() const { return frameMs_; }

 private:
  std::string dataDir_;
  uint32_t seed_;
  std::string lang_;
  std::unique_ptr<app::StartFailure> failure_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  double seconds_ = 0;
  std::vector<double> frameMs_;
};

}  // namespace appbot
