// CPU per frame of the real app on the desktop backend, offscreen at 540 x 960: every
// frame drawn by SDL's software renderer. Each benchmark boots the app, plays its way
// to one screen through the pointer (and the app's own buttons), then times Frame():
//   Home        the home, idle, after what opens at boot is closed
//   GameClear   a game mid-play: the first half second of each line clear, its
//               effects in flight (CPU time of the frames' thread, per frame)
//   Result      the result screen with its footer shown
//   Collection  the skin collection
//
//   frame_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#ifdef ZOLT_HAVE_SDL
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <ctime>
#include <string>

#include "app/AppStart.h"
#include "app/HomeSetup.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "bench/driver/AutoPlayer.h"
#include "core/environment/GamePlacementStack.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/records/InGameConfig.h"
#include "core/result/NormalGameOverUI.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/UIScreenInterruptController.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "shell/boot/GameController.h"

namespace {

namespace fs = std::filesystem;
using Placement = zolt::GamePlacementStack::Placement;
constexpr double kTick = 1.0 / 60;

// A returning player's data folder: the tutorial done, the footer (and with it the
// collection) unlocked. Made once, headless.
bool dataMade = false;

fs::path DataDir() {
  static const fs::path dir = [] {
    dataMade = true;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("zolt_frame_bench_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    app::ResetProcessForRestart();
    {
      engine::HeadlessBackend first(engine::EngineConfig{d.string(), 7, true});
      engine::Settings::SetInt("tutorial_done", 1);
    }
    {
      app::StartFailure failure;
      engine::HeadlessBackend b(engine::EngineConfig{d.string(), 7, true});
      app::Options o;
      o.headless = true;
      app::StartApp(b.engine(), o, failure);
      if (!b.RunUntil([] {
            const auto* s = zolt::NormalGameServices::Current();
            return s && zolt::GamePlacementStack::Depth() > 0 &&
                   zolt::GamePlacementStack::Current() == Placement::HOME && s->loading.LoadingCount().Value() <= 0;
          }))
        throw std::runtime_error("the home did not open: " + failure.message());
      zolt::InGameConfig& config = *zolt::NormalGameServices::Current()->config;
      config.UnlockDailyChallenge();
      config.UnlockFooterPanel();
      config.UnlockDailyPlant();
      b.engine().NotifyQuit();
    }
    Korvi::Save::SaveManager::WaitForPendingWrites();
    app::ResetProcessForRestart();
    return d;
  }();
  return dir;
}

// The app on the offscreen desktop backend, its pointer scripted through a shadow
// input that replaces the window's each frame.
class App {
 public:
  App() {
    app::ResetProcessForRestart();
    engine::SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<engine::SdlBackend>(engine::EngineConfig{DataDir().string(), 7, true}, o);
    if (!backend_->ok()) throw std::runtime_error("the desktop backend did not start");
    engine::Engine& e = backend_->engine();
    e.AddHook(engine::Engine::Phase::Input, [this, &e] {
      shadow_.BeginFrame(script_);
      e.input() = shadow_;
    });
    app::Options opts;
    app::StartApp(e, opts, failure_);
    if (!Until([] { return AtRest(Placement::HOME); }, 3000))
      throw std::runtime_error("the home did not open: " + failure_.message());
    CloseWhatOpens();
  }
  ~App() {
    backend_->engine().NotifyQuit();
    backend_.reset();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    app::ResetProcessForRestart();
  }
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void Frame(double dt = kTick) { backend_->Frame(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  bool Until(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  static bool AtRest(Placement p) {
    const auto* s = zolt::NormalGameServices::Current();
    return s && zolt::GamePlacementStack::Depth() > 0 && zolt::GamePlacementStack::Current() == p &&
           s->loading.LoadingCount().Value() <= 0;
  }
  zolt::HomeScreen& Home() { return *zolt::HomeScreen::Find(backend_->engine()); }
  PopupLayer& Popups() { return *Home().Frame().GetPopupLayer(); }

  // Steps until nothing has opened by itself for a second and a half, closing what
  // opens (the day's bonus, notices, a first visit's help).
  void CloseWhatOpens() {
    for (int quiet = 0, frames = 0; quiet < 90 && frames < 3000; ++frames) {
      Frame();
      if (Popups().OpenCount() == 0 && !Home().Interrupts().Interrupting()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      if (Popups().OpenCount() > 0 && Popups().GetTopPopup().IsOpened()) Popups().CloseTop();
    }
  }

  void Tap(engine::Vec2 at) {
    script_.pointerHeld = true;
    script_.pointerPosition = at;
    Frame();
    script_.pointerHeld = false;
    Frame();
  }
  void Tap(engine::GameObject& go) {
    const engine::RectF r = engine::RectTransform::Ensure(go).WorldRect();
    Tap({r.x + r.w / 2, r.y + r.h / 2});
  }
  static engine::GameObject* Find(engine::GameObject& under, const std::string& name) {
    for (const auto& child : under.children()) {
      if (!child->activeInHierarchy()) continue;
      if (child->name() == name) return child.get();
      if (engine::GameObject* found = Find(*child, name)) return found;
    }
    return nullptr;
  }

  // The home's play button, then the game until it waits for the player.
  zolt::NormalGameScene::Parts Play() {
    Home().parts().playButton->onClick.Invoke();
    zolt::GameController* controller = app::AppGameController(backend_->engine());
    if (!Until(
            [&] {
              auto* s = zolt::NormalGameScene::Find(backend_->engine());
              if (!s || !controller->GameOpen()) return false;
              bool dealt = false;
              for (auto* shape : s->parts().tray->ShapeObjectsLoaded()) dealt = dealt || shape;
              return dealt && s->parts().pipeline->CurrentState() == &s->parts().pipeline->WaitPlayerActionState();
            },
            3000))
      throw std::runtime_error("the game did not open");
    return zolt::NormalGameScene::Find(backend_->engine())->parts();
  }
  // A shape dragged by the pointer so its pivot rests over the cell, as the driver
  // plays it; answers once it is let go.
  void DragAndDrop(const zolt::NormalGameScene::Parts& p, const driver::Move& m) {
    const auto [start, end] = driver::PathOf(p, m);
    script_.pointerHeld = true;
    script_.pointerPosition = start;
    Frame();
    script_.pointerPosition = start + engine::Vec2{0, 40};
    Frame();
    script_.pointerPosition = end;
    Frames(30);
    script_.pointerHeld = false;
    Frame();
  }
  static int Filled(const zolt::NormalGameScene::Parts& p) {
    int n = 0;
    for (int y = 0; y < p.board->Row(); ++y)
      for (int x = 0; x < p.board->Col(); ++x) n += p.board->GetBlockCellObject(x, y)->IsFilled();
    return n;
  }
  // Places shapes by the driver's rule until one clears a line, and stops as the
  // cleared blocks start to go.
  void PlayToAClear(const zolt::NormalGameScene::Parts& p) {
    for (int move = 0; move < 60; ++move) {
      auto m = driver::ChooseMove(p);
      if (!m) break;
      const int before = Filled(p) + static_cast<int>(m->shape->GetShape().BlockCoords().size());
      DragAndDrop(p, *m);
      for (int i = 0; i < 40; ++i) {
        if (Filled(p) < before) return;
        if (p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState() && i > 20) break;
        Frame();
      }
    }
    throw std::runtime_error("no line was cleared");
  }
  void EndGame(const zolt::NormalGameScene::Parts& p) {
    bool shown = false;
    auto sub = zolt::NormalGameOverUI::FooterShown().Subscribe([&] { shown = true; });
    p.pipeline->ForceGameOver();
    if (!Until([&] { return shown; }, 3000)) throw std::runtime_error("the result did not show");
    // The interstitial that may come over it is closed as a player closes it.
    for (int i = 0; i < 120; ++i) {
      if (auto* ad = backend_->engine().PersistentScene().FindComponent<platform::SimulatedAdOverlay>())
        if (ad->closeButton()) ad->closeButton()->onClick.Invoke();
      Frame();
    }
    Frames(60);  // the footer's fade
  }
  void OpenCollection() {
    engine::GameObject* button = Find(*Home().parts().root, "collection_button");
    if (!button) throw std::runtime_error("no collection button");
    Tap(*button);
    Frames(60);
    CloseWhatOpens();
  }
  void Shot(const char* name) {
    if (const char* dir = std::getenv("ZOLT_FRAME_BENCH_SHOTS"))
      backend_->SaveScreenshot((fs::path(dir) / (std::string(name) + ".png")).string());
  }

 private:
  app::StartFailure failure_;
  std::unique_ptr<engine::SdlBackend> backend_;
  engine::InputFrame script_;
  engine::Input shadow_;
};

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Setup>
void Measure(benchmark::State& state, const char* name, Setup&& setup) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  try {
    App app;
    setup(app);
    app.Frames(2);
    app.Shot(name);
    for (auto _ : state) app.Frame();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

void BM_FrameHome(benchmark::State& state) {
  Measure(state, "home", [](App&) {});
}
BENCHMARK(BM_FrameHome)->Unit(benchmark::kMillisecond);

// Each iteration plays on (untimed) to the next line clear, then times the first
// frames of it, the clock running: the blocks burst, particles and the score fly.
void BM_FrameGameClear(benchmark::State& state) {
  constexpr int kClearFrames = 30;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  try {
    App app;
    const auto game = app.Play();
    bool shot = false;
    for (auto _ : state) {
      app.PlayToAClear(game);
      double spent = 0;
      for (int i = 0; i < kClearFrames; ++i) {
        const double t0 = ThreadCpuSeconds();
        app.Frame();
        spent += ThreadCpuSeconds() - t0;
        if (!shot && i == 8) app.Shot("game_clear");
      }
      shot = true;
      state.SetIterationTime(spent / kClearFrames);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_FrameGameClear)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

void BM_FrameResult(benchmark::State& state) {
  Measure(state, "result", [](App& a) {
    auto p = a.Play();
    a.Frames(10);
    a.EndGame(p);
  });
}
BENCHMARK(BM_FrameResult)->Unit(benchmark::kMillisecond);

void BM_FrameCollection(benchmark::State& state) {
  Measure(state, "collection", [](App& a) { a.OpenCollection(); });
}
BENCHMARK(BM_FrameCollection)->Unit(benchmark::kMillisecond);

}  // namespace
#endif

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef ZOLT_HAVE_SDL
  std::error_code ec;
  if (dataMade) std::filesystem::remove_all(DataDir(), ec);
#endif
  return 0;
}
