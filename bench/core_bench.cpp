// The progress check's full-tray scan: three shapes tested at every pivot, their
// turned forms too while rotation is active, on boards of three fill levels.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "core/board/BlockCell.h"
#include "core/board/GameBoard.h"
#include "core/board/IBoardBlock.h"
#include "core/placing/ProgressCheck.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/shapes/ShapeCatalog.h"
#include "engine/core/Engine.h"
#include "engine/reactive/Subject.h"

namespace {

class StillBlock : public zolt::IBoardBlock {
 public:
  engine::Subscription OnFirstRemoved(std::function<void()>) override { return {}; }
  void PlaceOnBoard(engine::Vec2Int, engine::Transform&) override {}
};

struct Fixture {
  explicit Fixture(int percentFull) : engine({"", 1, false}) {
    zolt::ShapeCatalog::Clear();
    zolt::ShapeCatalog::LoadFromContent();
    zolt::BlockCellGrid grid(10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) grid[static_cast<size_t>(y)].push_back(&engine.CreateObject("c").AddComponent<zolt::BlockCell>());
    board = zolt::GameBoard::Build(grid);
    std::mt19937 rng(3);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        if (static_cast<int>(rng() % 100) < percentFull) board->GetBlockCell({x, y})->Put(&block);
    checker = std::make_unique<zolt::ShapePlaceChecker>(*board);
    // A tray of the big ones: they scan longest.
    tray = {{zolt::ShapeCatalog::LoadById(35), true, false},  // 3 x 3 square
            {zolt::ShapeCatalog::LoadById(31), true, false},  // big corner
            {zolt::ShapeCatalog::LoadById(29), true, false}}; // straight pentomino
  }
  engine::Engine engine;
  StillBlock block;
  std::unique_ptr<zolt::GameBoard> board;
  std::unique_ptr<zolt::ShapePlaceChecker> checker;
  std::vector<zolt::TraySlotCheck> tray;
};

void FullTrayScan(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zolt::ProgressCheck::Run(*f.checker, f.tray));
}

// The same scan answered cell by cell through the board's cells.
void FullTrayScanByCells(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  f.checker->SetCellByCell(true);
  for (auto _ : state) benchmark::DoNotOptimize(zolt::ProgressCheck::Run(*f.checker, f.tray));
}

}  // namespace

BENCHMARK(FullTrayScan)->Arg(0)->Arg(50)->Arg(90);
BENCHMARK(FullTrayScanByCells)->Arg(0)->Arg(50)->Arg(90);
BENCHMARK_MAIN();
