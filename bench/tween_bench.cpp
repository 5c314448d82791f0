/*
 * Times the frame step of a headless backend under three tween loads: endless tweens, tweens
 * replaced every frame, and looping sequences. Each benchmark sets the tween capacity before
 * creating any tween, and counts n items per iteration so that throughput can be compared across
 * sizes.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

// Steady state: N endless transform tweens stepped once per frame.
void BM_StepTransformTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  HeadlessBackend backend({"", 1});
  Tween::SetCapacity(n, 16);
  for (int i = 0; i < n; ++i) {
    GameObject& go = backend.engine().CreateObject("t");
    // Endless loops keep all n tweens running, so the load doesn't shrink during the measurement.
    Tween::LocalMove(go.transform(), {10, 5, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  // One untimed step keeps the first frame after creation out of the figures.
  backend.Step();
  for (auto _ : state) backend.Step();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepTransformTweens)->Arg(100)->Arg(500)->Arg(2000);

// Churn: every frame N short float tweens end and N new ones start in their slots.
void BM_CreateAndFinishTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  HeadlessBackend backend({"", 1});
  Tween::SetCapacity(2 * n, 16);
  std::vector<float> values(static_cast<size_t>(n));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      // Both lambdas keep the pointer v, so values must not be resized while tweens run.
      Tween::To(TweenTarget{v, 1u}, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.0f);
    }
    backend.Step();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateAndFinishTweens)->Arg(100)->Arg(500);

// A sequence per object, as the UI effects build them.
void BM_StepSequences(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  HeadlessBackend backend({"", 1});
  Tween::SetCapacity(4 * n, n);
  for (int i = 0; i < n; ++i) {
    GameObject& go = backend.engine().CreateObject("s");
    // Join runs the move alongside the first scale, so one pass lasts 0.3 + 0.5 + 0.3 = 1.1
    // seconds.
    Tween::Sequence()
        .Append(Tween::Scale(go.transform(), 1.2f, 0.3f))
        .Join(Tween::LocalMoveY(go.transform(), 20, 0.3f))
        .AppendInterval(0.5f)
        .Append(Tween::Scale(go.transform(), 1.0f, 0.3f))
        .AppendCallback([] {})
        .SetLoops(-1);
  }
  backend.Step();
  for (auto _ : state) backend.Step();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepSequences)->Arg(150);

}  // namespace

BENCHMARK_MAIN();
