// The app's boot, headless and on the desktop backend (offscreen, every frame drawn
// by the software renderer): from a new engine to the first frame at which the home
// answers the player (at HOME, no loading lock held), over the content and the save
// files of a long-played profile. The profile is made once in the set-up by playing
// through the real records: thousands of games in the statistics, every skin owned,
// currencies, items, a high rank and high scores.
//
//   boot_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "app/AppStart.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "app/StatisticsSetup.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/PlayerInfo.h"
#include "core/records/RankManager.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/headless/HeadlessBackend.h"
#ifdef ZOLT_HAVE_SDL
#include "engine/backends/sdl/SdlBackend.h"
#endif
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/save/SaveManager.h"
#include "skin_model/model/SkinManager.h"

namespace {

namespace fs = std::filesystem;
using Placement = zolt::GamePlacementStack::Placement;

constexpr int kProfileGames = 3000;
constexpr int kMaxFrames = 3000;

// At home with no loading lock held.
bool HomeReleased() {
  const zolt::NormalGameServices* s = zolt::NormalGameServices::Current();
  return s && zolt::GamePlacementStack::Depth() > 0 && zolt::GamePlacementStack::Current() == Placement::HOME &&
         s->loading.LoadingCount().Value() <= 0;
}

// Released, and the loading overlay (which catches touches while it fades) gone.
bool HomeInteractive(engine::Engine& engine) {
  if (!HomeReleased()) return false;
  const engine::GameObject* screen = engine.PersistentScene().Find("LoadingScreen");
  const engine::GameObject* overlay = screen ? screen->FindChild("Waiting") : nullptr;
  return !overlay || !overlay->activeInHierarchy();
}

// One run of the app up to the interactive home; answers the frames it took. The
// backend stays up for the caller to play on, and is closed by Close.
template <typename Backend>
struct RunOn {
  app::StartFailure failure;
  std::unique_ptr<Backend> backend;
  int frames = 0;

  RunOn(std::unique_ptr<Backend> b, bool toRelease) : backend(std::move(b)) {
    app::Options o;
    o.headless = std::is_same_v<Backend, engine::HeadlessBackend>;
    app::StartApp(backend->engine(), o, failure);
    auto done = [&] { return toRelease ? HomeReleased() : HomeInteractive(backend->engine()); };
    while (!done() && !failure.failed() && frames < kMaxFrames) {
      Step(*backend);
      ++frames;
    }
    if (!done()) throw std::runtime_error("the home did not open: " + failure.message());
  }
  void Close() {
    backend->engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend.reset();
    app::ResetProcessForRestart();
  }

 private:
  static void Step(engine::HeadlessBackend& b) { b.Step(); }
#ifdef ZOLT_HAVE_SDL
  // A frame at the desktop's 60 a second, drawn; the clock is the frame's, so the
  // overlay's fade takes its frames and not its wall time.
  static void Step(engine::SdlBackend& b) { b.Frame(1.0 / 60); }
#endif
};

struct Run : RunOn<engine::HeadlessBackend> {
  explicit Run(const fs::path& dir, bool toRelease = false)
      : RunOn(Make(dir), toRelease) {}
  static std::unique_ptr<engine::HeadlessBackend> Make(const fs::path& dir) {
    app::ResetProcessForRestart();
    return std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir.string(), 7, true});
  }
};

#ifdef ZOLT_HAVE_SDL
struct DesktopRun : RunOn<engine::SdlBackend> {
  explicit DesktopRun(const fs::path& dir) : RunOn(Make(dir), false) {}
  static std::unique_ptr<engine::SdlBackend> Make(const fs::path& dir) {
    app::ResetProcessForRestart();
    engine::SdlOptions o;
    o.offscreen = true;
    auto b = std::make_unique<engine::SdlBackend>(engine::EngineConfig{dir.string(), 7, true}, o);
    if (!b->ok()) throw std::runtime_error("the desktop backend did not start");
    return b;
  }
};
#endif

// Plays the profile into the records: the boot's own managers write their saves.
void MakeProfile(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    engine::HeadlessBackend first(engine::EngineConfig{dir.string(), 7, true});
    engine::Settings::SetInt("tutorial_done", 1);
  }
  Run run(dir);
  zolt::NormalGameServices& s = *zolt::NormalGameServices::Current();
  auto& currencies = s.currencies->Manager();
  currencies.Gain(*s.currencies->Find("coin"), 250000, -1, 0);
  currencies.Gain(*s.currencies->Find("s_coin"), 120, -1, 0);
  for (const auto& skin : zolt::SkinManager::GetAllSkins()) s.inventory->Obtain(*skin, 1, -1);
  for (const auto& item : s.items->Items()) s.inventory->Obtain(*item, 40, -1);
  s.rank->SumBlocksRemoved(400000);
  for (int i = 0; i < kProfileGames; ++i) {
    zolt::GameCompletePayload p;
    p.gameMode = zolt::GameMode::Normal;
    p.score = 1000 + (i * 37) % 9000;
    p.defaultScore = p.score / 7;
    p.playTime = 120.0f + static_cast<float>(i % 300);
    p.setCount = 20 + i % 40;
    p.blockCleared = 100 + i % 200;
    p.playCount = i + 1;
    p.gameOverCount = i + 1;
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
    zolt::PlayCounter::IncreasePlayCount();
    zolt::PlayCounter::IncreaseGameOverCount();
    if (s.highScores) s.highScores->RecordHighScore(p.score, p.defaultScore);
  }
  run.Close();
}

bool profileMade = false;

fs::path ProfileDir() {
  static const fs::path dir = [] {
    profileMade = true;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("zolt_boot_bench_" + std::to_string(::getpid()));
    MakeProfile(d);
    return d;
  }();
  return dir;
}

// Arguments: 0 to the interactive home (the overlay's 0.5 s fade runs in virtual
// time, so only its frames count), 1 to the release of the last loading lock.
void BM_BootToHome(benchmark::State& state) {
  const bool toRelease = state.range(0) == 1;
  // The boot's log lines are not what is measured.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const fs::path dir = ProfileDir();
  {
    // The profile is read back: every game is in the statistics.
    Run check(dir);
    const auto* host = check.backend->engine().PersistentScene().FindComponent<app::StatisticsHost>();
    if (!host || host->statistics.PlayCount() < kProfileGames) {
      state.SkipWithError("the long-played profile was not read back");
      return;
    }
    check.Close();
  }
  int frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Run run(dir, toRelease);
    const auto t1 = std::chrono::steady_clock::now();
    frames = run.frames;
    run.Close();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToHome)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef ZOLT_HAVE_SDL
// The same boot on the desktop backend, offscreen: every frame up to the
// interactive home is drawn by the software renderer.
void BM_DesktopBootToHome(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const fs::path dir = ProfileDir();
  int frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    DesktopRun run(dir);
    const auto t1 = std::chrono::steady_clock::now();
    frames = run.frames;
    run.Close();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_DesktopBootToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (profileMade) fs::remove_all(ProfileDir(), ec);
  return 0;
}
