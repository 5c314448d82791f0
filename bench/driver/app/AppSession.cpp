#include "bench/driver/app/AppSession.h"

#include <chrono>

#include "app/AppStart.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "platform/async/NetworkWorker.h"
#include "platform/device/Reachability.h"

namespace appbot {

AppSession::AppSession(std::string dataDir, uint32_t seed) : dataDir_(std::move(dataDir)), seed_(seed) {
  frameMs_.reserve(1 << 20);
}

AppSession::~AppSession() { Quit(); }

bool AppSession::Start(const Korvi::DateTime& now, std::string& error) {
  Quit();
  Korvi::DeviceClock::SetUtcOffset(Korvi::TimeSpan());
  Korvi::DeviceClock::SetUtcNow(now);
  seconds_ = 0;
  if (auto problem = app::CheckDataFolder(dataDir_)) {
    error = *problem;
    return false;
  }
  app::Options o;
  o.headless = true;
  o.seed = seed_;
  o.dataDir = dataDir_;
  // Never the machine's own language: a run with a seed is the same everywhere.
  o.lang = lang_.empty() ? "en" : lang_;
  failure_ = std::make_unique<app::StartFailure>();
  backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dataDir_, seed_});
  app::StartApp(backend_->engine(), o, *failure_);
  if (failure_->failed()) {
    error = failure_->message();
    return false;
  }
  return true;
}

void AppSession::Quit() {
  if (!backend_) return;
  backend_->engine().NotifyQuit();
  backend_.reset();
  Korvi::Save::SaveManager::WaitForPendingWrites();
  failure_.reset();
  app::ResetProcessForRestart();
  platform::Reachability::Reset();
}

bool AppSession::quitRequested() const { return backend_ && backend_->engine().quitRequested(); }

bool AppSession::startFailed(std::string* message) const {
  if (!failure_ || !failure_->failed()) return false;
  if (message) *message = failure_->message();
  return true;
}

engine::Engine& AppSession::engine() { return backend_->engine(); }

void AppSession::Step(int frames) {
  for (int i = 0; i < frames && backend_; ++i) {
    // A request finishes in the same frame in every run.
    if (auto* worker = backend_->engine().FindExtension<platform::NetworkWorker>()) worker->WaitIdle();
    const auto t0 = std::chrono::steady_clock::now();
    backend_->Step();
    frameMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    seconds_ += engine::HeadlessBackend::kFrameMs / 1000.0;
    Korvi::DeviceClock::Advance(Korvi::TimeSpan(static_cast<int64_t>(engine::HeadlessBackend::kFrameMs *
                                                                     Korvi::TimeSpan::TicksPerMillisecond)));
  }
}

}  // namespace appbot
