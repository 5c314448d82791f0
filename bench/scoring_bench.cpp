// Scoring one placement: combo and line rules, level factor, bonus, counters,
// level gain, high-score check and GetScoreEvent to a listening combo counter.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/placing/PlacingPayload.h"
#include "core/records/HighScoreManager.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/IScoreBonusProvider.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counting replacement of the global allocator (malloc-backed on both sides).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class Bonus : public zolt::IScoreBonusProvider {
 public:
  std::string Id() const override { return "skin"; }
  int32_t GetScoreBonusPercent() const override { return 8; }
};

void BM_ScorePlacement(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine e({"", 1, false});
  auto& go = e.CreateObject("game");
  auto& score = go.AddComponent<zolt::ScoreController>();
  auto& combo = go.AddComponent<zolt::ComboCounter>();
  zolt::InGameLevelController level;
  zolt::HighScoreManager bests;
  score.Initialize(&bests, level);
  score.AddScoreBonusProvider(std::make_shared<Bonus>());
  int levelUps = 0;
  auto sub = level.LevelUp.Subscribe([&](int, int) { ++levelUps; });

  // A mix of a miss, single and double clears, so combos, level-ups and both bests occur.
  zolt::PlacingPayload payloads[4];
  const int lines[4] = {0, 1, 2, 1};
  for (int i = 0; i < 4; ++i) {
    payloads[i].shapeSize = 4;
    payloads[i].numClusterFilled = lines[i];
    payloads[i].numBlockCleared = lines[i] * 10;
  }
  long long allocations = 0;
  long long iterations = 0;
  for (auto _ : state) {
    // A new game now and then keeps the score far from overflowing.
    if ((iterations & 1023) == 0) {
      score.ResetScore();
      level.OnEnvironmentReset();
    }
    const long long before = g_allocations.load(std::memory_order_relaxed);
    score.GetScoreOnShapePlacingDone(payloads[iterations & 3]);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++iterations;
  }
  benchmark::DoNotOptimize(combo.Data);
  state.counters["allocs_per_placement"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(iterations ? iterations : 1));
  state.counters["level_ups"] = levelUps;
}
BENCHMARK(BM_ScorePlacement);

}  // namespace

BENCHMARK_MAIN();
