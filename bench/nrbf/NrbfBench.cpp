/*
 * Times encoding and decoding of the same sample save in memory, and reports the encoded size
 * beside the encode time.
 */
#include "SaveGraph.h"

#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Korvi::Save::Nrbf;

void BM_EncodeGameSave(benchmark::State& state)
{
    const SaveDict save = Bench::GameSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = NrbfWriter::Encode(save);
        bytes = out->size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeGameSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeGameSave(benchmark::State& state)
{
    // Encoded once ahead of the loop, so only decoding is timed; the dereference relies on the
    // sample save encoding successfully.
    const auto bytes = *NrbfWriter::Encode(Bench::GameSave());
    for (auto _ : state) {
        auto v = NrbfReader::DecodeDict(bytes);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_DecodeGameSave)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
