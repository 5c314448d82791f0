// Plays whole games through the real play scene with scripted touches, seeded and
// deterministic, checks each game's record, and reports throughput, frame times
// and memory.
//
//   zolt_driver [--games N] [--seed S] [--data DIR | --on-disk] [--stop-after P] [--expect-continue]
//               [--mode normal|number|timer] [--template N] [--think-ms MS] [--no-items]
//               [--offers refuse|accept|off] [--tutorial]
//
// The games use the items as a player might: now and then a reroll, or a rotation
// followed by a tap that turns a shape (--no-items plays without them).
// At game over the revive popup and the item offer come up when their conditions
// hold; --offers refuse (the default) closes the popup and lets the countdown run
// out, accept watches the simulated ad and uses the offered item, off leaves the
// rescues out of the game.
// The data folder defaults to a fresh one under /dev/shm (else the temp folder),
// removed at the end. --on-disk puts that fresh folder in the working directory
// instead, so that the frame times include real disk writes; the report names the
// kind of file system the data folder is on.
// --stop-after P quits the app (as closing the window does) after P placements of
// the first game, leaving its save; a later run with --expect-continue checks that
// the game continued from that save.
// --mode and --template choose the game (Normal 0 by default). --think-ms waits that
// long before each placement, so that a Timer game's countdown can run out.
// The games start as a returning player's: the first-game tutorial is marked done,
// unless --tutorial asks for a new player's first game, which plays the tutorial
// (tapping through its lines, making its drags) and checks its steps, that nothing
// was saved during it and that it was stored as done.
#include <sys/resource.h>
#include <sys/vfs.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/driver/AutoPlayer.h"
#include "bench/driver/app/AppMain.h"
#include "bench/driver/ItemPlayer.h"
#include "bench/driver/ParseNumber.h"
#include "app/StartGuard.h"
#include "core/records/RemoteConfigFetcher.h"
#include "bench/driver/PayloadCheck.h"
#include "core/environment/GameEnvironment.h"
#include "bench/driver/RescuePlayer.h"
#include "bench/driver/TutorialPlayer.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameOverTimer.h"
#include "core/gameflow/GameTemplate.h"
#include "core/gameflow/GameStarter.h"
#include "core/modes/StepCounter.h"
#include "core/placing/PlacingPayload.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/records/PlayCounter.h"
#include "core/scene/ModeGameScenes.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameHud.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Log.h"
#include "features/coinblocks/CoinBlockSceneExtension.h"
#include "features/items/ItemSceneExtension.h"
#include "features/items/RerollController.h"
#include "features/items/RotationItemController.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "shell/tutorial/TutorialBoot.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/save/SaveManager.h"

namespace {

constexpr const char* kUsage =
    "zolt_driver [--games N] [--seed S] [--data DIR | --on-disk] [--stop-after P] [--expect-continue]\n"
    "            [--mode normal|number|timer] [--template N] [--think-ms MS] [--no-items]\n"
    "            [--offers refuse|accept|off] [--tutorial]\n"
    "  seeded games through the real play scene, each game's record checked\n";

struct Args {
  int games = 3;
  uint32_t seed = 1;
  std::string data;
  int stopAfter = -1;
  bool expectContinue = false;
  bool onDisk = false;
  bool items = true;
  driver::Offers offers = driver::Offers::Refuse;
  int maxFramesPerGame = 200000;
  zolt::GameMode mode = zolt::GameMode::Normal;
  std::optional<int> templateIndex;
  int thinkMs = 0;
  bool tutorial = false;
};

bool Parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (k == "--games" && (v = next())) a.games = std::atoi(v);
    else if (k == "--seed" && (v = next())) {
      auto n = driver::ParseInt(v, 0, 4294967295LL);
      if (!n) {
        std::fprintf(stderr, "zolt_driver: --seed needs a whole number from 0 to 4294967295, not \"%s\"\n", v);
        return false;
      }
      a.seed = static_cast<uint32_t>(*n);
    }
    else if (k == "--data" && (v = next())) a.data = v;
    else if (k == "--stop-after" && (v = next())) a.stopAfter = std::atoi(v);
    else if (k == "--expect-continue") a.expectContinue = true;
    else if (k == "--on-disk") a.onDisk = true;
    else if (k == "--mode" && (v = next())) {
      const std::string m = v;
      if (m == "normal") a.mode = zolt::GameMode::Normal;
      else if (m == "number") a.mode = zolt::GameMode::Number;
      else if (m == "timer") a.mode = zolt::GameMode::Timer;
      else {
        std::fprintf(stderr, "zolt_driver: --mode needs normal, number or timer\n");
        return false;
      }
    } else if (k == "--template" && (v = next())) {
      auto n = driver::ParseInt(v, 0, 99999999);
      if (!n) {
        std::fprintf(stderr, "zolt_driver: --template needs a template index, not \"%s\"\n", v);
        return false;
      }
      a.templateIndex = static_cast<int>(*n);
    }
    else if (k == "--think-ms" && (v = next())) a.thinkMs = std::atoi(v);
    else if (k == "--no-items") a.items = false;
    else if (k == "--tutorial") a.tutorial = true;
    else if (k == "--offers" && (v = next()) && driver::ParseOffers(v, a.offers)) {}
    else {
      std::fprintf(stderr, "zolt_driver: unknown or incomplete option %s\n", k.c_str());
      return false;
    }
  }
  if (a.onDisk && !a.data.empty()) {
    std::fprintf(stderr, "zolt_driver: --on-disk and --data both name the data folder\n");
    return false;
  }
  return a.games > 0;
}

const char* FileSystemKind(const std::string& path) {
  struct statfs fs {};
  if (::statfs(path.c_str(), &fs) != 0) return "unknown";
  constexpr decltype(fs.f_type) kTmpfs = 0x01021994, kRamfs = static_cast<decltype(fs.f_type)>(0x858458f6);
  return fs.f_type == kTmpfs || fs.f_type == kRamfs ? "memory" : "disk";
}

// Each game's record as it goes out on the bus.
struct OverSeen {
  std::vector<zolt::GameCompletePayload> payloads;
  void On(const zolt::GameOverEvent& e) { payloads.push_back(e.Payload); }
};

struct StartSeen {
  bool seen = false;
  zolt::GameStartEvent::StartType type = zolt::GameStartEvent::StartType::NEW;
  void On(const zolt::GameStartEvent& e) {
    if (!seen) type = e.Type;
    seen = true;
  }
};

}  // namespace

int RunGames(int argc, char** argv);

int main(int argc, char** argv) {
  // A bad content file or data folder stops the run with its message, as the app does.
  try {
    for (int i = 1; i < argc; ++i) {
      if (std::string(argv[i]) == "--help") {
        std::printf("%s%s", kUsage, appbot::AppUsage());
        return 0;
      }
      if (std::string(argv[i]) == "--app") return appbot::RunApp(argc, argv);
    }
    return RunGames(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zolt_driver: %s\n", e.what());
    return 1;
  }
}

int RunGames(int argc, char** argv) {
  Args a;
  if (!Parse(argc, argv, a)) return 2;
  const bool tempData = a.data.empty();
  if (tempData) {
    // Memory-backed when the system has it: the settings store's fsync would
    // otherwise dominate the worst frames (it flushes about once a second).
    const std::filesystem::path shm("/dev/shm");
    const std::filesystem::path base = a.onDisk                         ? std::filesystem::current_path()
                                       : std::filesystem::is_directory(shm) ? shm
                                                                            : std::filesystem::temp_directory_path();
    a.data = (base / ("zolt_driver_" + std::to_string(::getpid()))).string();
  }
  if (auto problem = app::CheckDataFolder(a.data)) {
    std::fprintf(stderr, "zolt_driver: %s\n", problem->c_str());
    return 1;
  }

  // Errors, and saves that did not reach the disk, fail the run.
  int errors = 0;
  const int sink = engine::Log::AddSink([&](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error || e.text.find("not saved") != std::string::npos) {
      ++errors;
      std::fprintf(stderr, "error: %s\n", e.text.c_str());
    }
  });
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);

  std::vector<double> frameMs;
  frameMs.reserve(1 << 20);
  int placements = 0, gamesDone = 0, gamesFailed = 0, payloadFaults = 0, cleared = 0, timedOut = 0, itemUses = 0;
  int reviveOffers = 0, revives = 0, itemOffers = 0, itemSaves = 0, tutorialFaults = 0;
  long long totalScore = 0;
  bool continuedOk = !a.expectContinue;
  double playWallMs = 0;
  {
    // Before the engine: the popups it destroys last point at its ads facade.
    driver::RescuePlayer rescues(a.offers);
    engine::HeadlessBackend backend({a.data, a.seed});
    StartSeen start;
    OverSeen over;
    zolt::EventBroadcaster::Subscribe<zolt::GameStartEvent>(&start, &StartSeen::On);
    zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(&over, &OverSeen::On);
    zolt::NormalGameApp::Register(backend.engine());
    if (a.tutorial)
      zolt::NormalGameServices::Boot().sceneExtensions.push_back(zolt::TutorialBoot::MakeExtension(backend.engine()));
    else
      engine::Settings::SetInt(zolt::InGameTutorialHandler::kDoneKey, 1);
    if (a.items)
      zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::ItemSceneExtension>());
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::CoinBlockSceneExtension>());
    rescues.SetUp(backend.engine());
    // The remote values of remote_config.json, as the app's boot fetches them.
    auto& remote = backend.engine().PersistentScene().CreateObject("RemoteConfig").AddComponent<zolt::RemoteConfigFetcher>();
    remote.Fetch().Forget();
    zolt::NormalGameApp::Start(a.mode, a.templateIndex).Forget();

    auto step = [&] {
      const auto t0 = std::chrono::steady_clock::now();
      backend.Step();
      const auto t1 = std::chrono::steady_clock::now();
      frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    };
    if (!backend.RunUntil([&] { return zolt::PlayScenes::Find(backend.engine()) && start.seen; }, 600)) {
      std::fprintf(stderr, "zolt_driver: the game did not open\n");
      return 1;
    }
    if (a.expectContinue) continuedOk = start.type == zolt::GameStartEvent::StartType::CONTINUE;

    const auto wall0 = std::chrono::steady_clock::now();
    const zolt::NormalGameScene::Parts p = *zolt::PlayScenes::Find(backend.engine());
    const zolt::TimerGameScene* timerScene = zolt::TimerGameScene::Find(backend.engine());
    const zolt::GameTemplate* played = zolt::GameStarter::Template();
    auto& level = p.environment->Get<zolt::InGameLevelController>();
    driver::GameSeen seen;
    auto beginGame = [&] {
      seen = driver::GameSeen{};
      seen.mode = a.mode;
      seen.targetScore = played ? played->targetScore : 0;
      seen.playCountBefore = zolt::PlayCounter::PlayCount().Value();
      seen.gameOverCountBefore = zolt::PlayCounter::GameOverCount();
      // A continued game counts the placements made before the quit.
      seen.placements = p.stepCounter->StepCount();
    };
    if (a.tutorial) {
      tutorialFaults = driver::PlayTutorial(backend, p, step);
      // The tutorial's forced drags are no game's placements.
      p.stepCounter->ResetCount();
    }
    beginGame();
    // Counted as the board takes them: a drop the turn loop refused is none.
    auto placed = p.handler->OnPlacingDone().Subscribe([&](const zolt::PlacingPayload&) {
      ++placements;
      ++seen.placements;
    });
    const zolt::ItemSceneExtension::Built items = zolt::ItemSceneExtension::Find(*p.environment->gameObject().scene());
    rescues.Attach(*p.environment->gameObject().scene(), items);
    int lastItemStep = -1;
    // Each game starts with a few items in stock, so that every game has some to use.
    auto stockItems = [&] {
      zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
      if (!a.items || !services.inventory || !services.items) return;
      for (const char* name : {"reroll", "rotation"}) services.inventory->Obtain(services.items->Get(name), 2, -1);
    };
    stockItems();
    int framesThisGame = 0, turns = 0;
    bool quitEarly = false;
    while (gamesDone < a.games) {
      if (rescues.Play(backend, p, step)) {
        ++framesThisGame;
        continue;
      }
      const Korvi::State* s = p.pipeline->CurrentState();
      if (s == &p.pipeline->WaitPlayerActionState() && !p.hud->GameOverShown()) {
        // At most one item per turn, on fixed steps of the game.
        const int stepNow = p.stepCounter->StepCount();
        if (items.reroll && stepNow != lastItemStep && driver::UseItems(backend, p, items, stepNow, step, itemUses)) {
          lastItemStep = stepNow;
          continue;
        }
        if (!driver::ChooseMove(p))
          if (zolt::ShapeObject* turning = driver::TurningShape(p); turning && ++turns <= 12) {
            // Fits only turned: a tap turns it, as a player would.
            backend.PointerDown(driver::Screen(p, turning->transform().position()));
            step();
            backend.PointerUp();
            step();
            continue;
          }
        if (auto m = driver::ChooseMove(p)) {
          turns = 0;
          for (int t = 0; t < a.thinkMs / 16 && p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState(); ++t)
            step();
          if (p.pipeline->CurrentState() != &p.pipeline->WaitPlayerActionState()) continue;
          driver::DragAndDrop(backend, p, *m, step);
          if (a.stopAfter >= 0 && gamesDone == 0 && p.stepCounter->StepCount() >= a.stopAfter) {
            // Let the turn settle back to the player, then quit as the window's close does.
            backend.RunUntil([&] { return p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState(); }, 600);
            quitEarly = true;
            break;
          }
          continue;
        }
      }
      if (p.hud->GameOverShown()) {
        totalScore += p.score->CurrentScore().Value();
        seen.finalScore = p.score->CurrentScore().Value();
        seen.finalLevel = level.Level;
        if (seen.mode == zolt::GameMode::Number && seen.targetScore > 0 && seen.finalScore >= seen.targetScore) ++cleared;
        if (timerScene && !timerScene->parts().gameOverTimer->Running() && timerScene->parts().gameOverTimer->Timer() < 0)
          ++timedOut;
        if (over.payloads.empty()) {
          std::fprintf(stderr, "zolt_driver: game %d ended without its record\n", gamesDone + 1);
          ++payloadFaults;
        } else {
          for (const std::string& f : driver::CheckPayload(over.payloads.back(), seen)) {
            std::fprintf(stderr, "zolt_driver: game %d record: %s\n", gamesDone + 1, f.c_str());
            ++payloadFaults;
          }
        }
        over.payloads.clear();
        ++gamesDone;
        framesThisGame = 0;
        if (gamesDone < a.games) {
          stockItems();
          zolt::PlayScenes::RestartGame(backend.engine()).Forget();
          // Until the restarted game waits for the player.
          backend.RunUntil([&] { return !p.hud->GameOverShown(); }, 2000);
          beginGame();
        }
        continue;
      }
      step();
      if (++framesThisGame > a.maxFramesPerGame) {
        std::fprintf(stderr, "zolt_driver: game %d made no progress\n", gamesDone + 1);
        ++gamesFailed;
        break;
      }
    }
    playWallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
    if (quitEarly) std::printf("stopped mid-game after %d placements (score %d)\n", placements,
                               p.score->CurrentScore().Value());
    reviveOffers = rescues.reviveOffers, revives = rescues.revives;
    itemOffers = rescues.itemOffers, itemSaves = rescues.itemSaves;
    backend.engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    zolt::EventBroadcaster::Unsubscribe<zolt::GameStartEvent>(&start, &StartSeen::On);
    zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(&over, &OverSeen::On);
    zolt::NormalGameServices::Shutdown();
  }
  engine::Log::RemoveSink(sink);

  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  auto pct = [&](double q) { return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))]; };
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("games %d, placements %d, item uses %d, mean score %.1f, frames %zu\n", gamesDone, placements, itemUses,
              gamesDone ? static_cast<double>(totalScore) / gamesDone : 0.0, frameMs.size());
  std::printf("mode %s: records checked %d, faults %d", zolt::GameModeName(a.mode).c_str(), gamesDone, payloadFaults);
  if (a.mode == zolt::GameMode::Number) std::printf(", targets reached %d", cleared);
  if (a.mode == zolt::GameMode::Timer) std::printf(", ended by the countdown %d", timedOut);
  std::printf("\n");
  std::printf("rescues: revive offered %d, revived %d; item offered %d, saved %d\n", reviveOffers, revives,
              itemOffers, itemSaves);
  std::printf("placements/s %.1f (wall %.0f ms)\n", playWallMs > 0 ? placements * 1000.0 / playWallMs : 0.0,
              playWallMs);
  std::printf("frame ms: median %.4f, p99 %.4f, worst %.4f; %zu frames over 4 ms\n", pct(0.5), pct(0.99),
              sorted.empty() ? 0 : sorted.back(),
              static_cast<size_t>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), 4.0)));
  std::printf("data folder %s (%s)\n", a.data.c_str(), FileSystemKind(a.data));
  std::printf("peak rss %ld KiB, errors %d\n", ru.ru_maxrss, errors);
  if (tempData && a.stopAfter < 0) std::filesystem::remove_all(a.data);
  if (!continuedOk) std::fprintf(stderr, "zolt_driver: the game did not continue from its save\n");
  return errors == 0 && gamesFailed == 0 && payloadFaults == 0 && continuedOk && tutorialFaults == 0 ? 0 : 1;
}
