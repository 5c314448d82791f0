// Main-thread cost of saving a game's record: capture of the nested data and the
// hand-off to the writer. The write itself runs on the worker. The board, the
// tray and the combo counter hand over captures, as the game's own do; the
// "Eager" peer builds every dictionary on the main thread, as before captures.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/driver/AutoPlayer.h"
#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "framework/save/INestedSaveable.h"
#include "framework/save/ISaveable.h"
#include "framework/save/SaveManager.h"
#include "framework/save/nrbf/SaveArray.h"
#include "framework/save/nrbf/SaveRecord.h"

namespace {

using namespace Korvi::Save;
namespace fs = std::filesystem;

// Whether the saveables below offer captures.
bool gCaptures = true;

struct Cell {
  int x, y, count, theme;
};

struct Board : ISaveable {
  Board() {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) cells.push_back(Cell{x, y, 1, (x + y) % 7});
  }
  std::string Key() const override { return "game_board_normal0"; }
  static SaveDict Build(const std::vector<Cell>& cells) {
    SaveArray array(TypeRef::GameClass("CellSaveData"));
    array.items.reserve(cells.size());
    for (const Cell& c : cells) {
      SaveRecord cell("CellSaveData");
      cell.Add("count", c.count).Add("themeIndex", c.theme).Add("isStar", false).Add("isCounterBlock", false);
      cell.Add("coords", std::to_string(c.x) + "," + std::to_string(c.y));
      array.Add(std::move(cell));
    }
    SaveRecord board("GameBoardSaveData");
    board.Add("cellData", std::move(array));
    // Append moves; an initializer list would copy the whole board.
    SaveDict d;
    d.Append("board", std::move(board));
    return d;
  }
  SaveDict GetSaveData() override { return Build(cells); }
  std::shared_ptr<const ISaveCapture> CaptureSaveData() override {
    if (!gCaptures) return nullptr;
    return MakeSaveCapture([copy = cells] { return Build(copy); });
  }
  void Load(const SaveDict*) override {}
  std::vector<Cell> cells;
};

struct Tray : ISaveable {
  std::string Key() const override { return "shape_object_panel"; }
  static SaveDict Build(int round, const std::array<int, 3>& ids) {
    SaveArray pairs(TypeRef::GameClass("ContainerObjectPair"));
    for (int i = 0; i < 3; ++i) {
      SaveRecord p("ContainerObjectPair");
      p.Add("containerNumber", i).Add("shapeId", ids[static_cast<size_t>(i)]);
      pairs.Add(std::move(p));
    }
    SaveDict d;
    d.Append("loaded_round", round);
    d.Append("container_pairs", std::move(pairs));
    return d;
  }
  SaveDict GetSaveData() override { return Build(round, ids); }
  std::shared_ptr<const ISaveCapture> CaptureSaveData() override {
    if (!gCaptures) return nullptr;
    return MakeSaveCapture([r = round, i = ids] { return Build(r, i); });
  }
  void Load(const SaveDict*) override {}
  int round = 17;
  std::array<int, 3> ids{10, 11, 12};
};

struct Counter : ISaveable {
  Counter(std::string k, std::string f, int v) : key(std::move(k)), field(std::move(f)), value(v) {}
  std::string Key() const override { return key; }
  SaveDict GetSaveData() override { return SaveDict{{field, value}}; }
  void Load(const SaveDict*) override {}
  std::string key, field;
  int value;
};

struct GameRecord : ISaveable, INestedSaveable {
  std::string Key() const override { return "env_normal0"; }
  SaveDict GetSaveData() override { return SaveDict{}; }
  void Load(const SaveDict*) override {}
  std::vector<ISaveable*> GetChildren() override { return {&board, &score, &combo, &tray}; }
  Board board;
  Counter score{"score", "score", 12840};
  Counter combo{"combo_counter_normal0", "combo", 3};
  Tray tray;
};

// The main-thread figures keep their files in memory when the system has it: the
// drains between timed stretches would otherwise wait on the disk for minutes.
fs::path MemoryOrTemp() {
  const fs::path shm("/dev/shm");
  return fs::is_directory(shm) ? shm : fs::temp_directory_path();
}

struct Env {
  explicit Env(const fs::path& base)
      : dir(base / ("zolt-save-bench-" + std::to_string(::getpid()))), backend(engine::EngineConfig{dir.string(), 1}) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    SaveManager::Initialize();
  }
  ~Env() {
    SaveManager::WaitForPendingWrites();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  engine::HeadlessBackend backend;
};

// Save on the main thread; the writer is drained outside the timed region every
// few calls so the queue stays bounded.
void BM_SaveGameRecord(benchmark::State& state) {
  gCaptures = state.range(0) != 0;
  Env env(MemoryOrTemp());
  GameRecord game;
  int n = 0;
  for (auto _ : state) {
    SaveManager::Save(game);
    if (++n % 16 == 0) {
      state.PauseTiming();
      SaveManager::WaitForPendingWrites();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SaveGameRecord)->ArgName("captures")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The owners' part of the capture alone: building the dictionaries.
void BM_BuildGameRecordData(benchmark::State& state) {
  gCaptures = false;
  GameRecord game;
  for (auto _ : state) {
    SaveDict d = game.GetSaveData();
    for (ISaveable* c : game.GetChildren()) d.Append(c->Key(), c->GetSaveData());
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_BuildGameRecordData)->Unit(benchmark::kMicrosecond);

// For reference, not main-thread cost: one save until it is on disk (encode,
// write, fsync, rename) on the worker.
void BM_SaveGameRecordToDisk(benchmark::State& state) {
  gCaptures = true;
  Env env(fs::temp_directory_path());
  GameRecord game;
  for (auto _ : state) {
    SaveManager::Save(game);
    SaveManager::WaitForPendingWrites();
  }
}
BENCHMARK(BM_SaveGameRecordToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The game's own record: a Normal game played a while through the real scene.
// The peer wraps every saveable so that it offers no capture.
struct EagerView : ISaveable {
  explicit EagerView(ISaveable& s) : inner(s) {}
  std::string Key() const override { return inner.Key(); }
  SaveDict GetSaveData() override { return inner.GetSaveData(); }
  void Load(const SaveDict* d) override { inner.Load(d); }
  ISaveable& inner;
};
struct EagerNestedView : EagerView, INestedSaveable {
  explicit EagerNestedView(zolt::GameEnvironment& env) : EagerView(env) {
    for (ISaveable* c : env.GetChildren()) children.push_back(std::make_unique<EagerView>(*c));
  }
  std::vector<ISaveable*> GetChildren() override {
    std::vector<ISaveable*> out;
    for (auto& c : children) out.push_back(c.get());
    return out;
  }
  std::vector<std::unique_ptr<EagerView>> children;
};

void BM_SaveNormalGameRecord(benchmark::State& state) {
  const fs::path dir = MemoryOrTemp() / ("zolt-save-bench-game-" + std::to_string(::getpid()));
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  // Each run of the function is a fresh start of the app.
  zolt::GamePlacementStack::Clear();
  {
    engine::HeadlessBackend backend(engine::EngineConfig{dir.string(), 3});
    zolt::NormalGameApp::Register(backend.engine());
    engine::Task<bool> opened = zolt::NormalGameApp::Start();
    if (!backend.RunUntil([&] { return opened.IsDone(); }, 600) || !opened.Result()) {
      state.SkipWithError("the game did not open");
      return;
    }
    const zolt::NormalGameScene::Parts p = zolt::NormalGameScene::Find(backend.engine())->parts();
    auto waiting = [&] { return p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState(); };
    for (int i = 0; i < 12 && backend.RunUntil(waiting, 600); ++i) {
      auto m = driver::ChooseMove(p);
      if (!m) break;
      driver::DragAndDrop(backend, p, *m, [&] { backend.Step(); });
    }
    backend.RunUntil(waiting, 600);
    EagerNestedView eager(*p.environment);
    ISaveable& record = state.range(0) ? static_cast<ISaveable&>(*p.environment) : eager;
    int n = 0;
    for (auto _ : state) {
      SaveManager::Save(record);
      if (++n % 16 == 0) {
        state.PauseTiming();
        SaveManager::WaitForPendingWrites();
        state.ResumeTiming();
      }
    }
    SaveManager::WaitForPendingWrites();
    zolt::NormalGameServices::Shutdown();
    zolt::GamePlacementStack::Clear();
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_SaveNormalGameRecord)->ArgName("captures")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
