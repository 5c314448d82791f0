/*
 * Times headless engine steps over a thousand objects, each with a component that turns its own
 * transform on every update.
 */
#include <benchmark/benchmark.h>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override {
    auto& t = transform();
    t.SetLocalRotationZ(t.localRotationZ() + 1.0f);
  }
};

void BM_FrameWith1000UpdatingComponents(benchmark::State& state) {
  engine::HeadlessBackend backend({"", 1, false});
  for (int i = 0; i < 1000; ++i) backend.engine().CreateObject("spinner").AddComponent<Spinner>();
  // Runs before timing starts, so one-off first-step work stays out of the result.
  backend.Step();
  for (auto _ : state) backend.Step();
  // The 1000 must match the spinners created above, or the items rate is wrong.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000UpdatingComponents);

}  // namespace

BENCHMARK_MAIN();
