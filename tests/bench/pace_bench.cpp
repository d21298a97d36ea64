// The pace of the game's passes at full speed and with the speed assist:
// the sleeping pacer at 100 % and 50 % of 60 passes a second. The rate shows
// as passes_per_second; 60 and 30 are the goals.
#include <benchmark/benchmark.h>

#include "display/frame_pacer.h"

namespace orch::test {
namespace {

void PacedPasses(benchmark::State& state) {
  FramePacer pacer;
  pacer.SetPeriod(PassPeriod(static_cast<int>(state.range(0))));
  pacer.Wait();  // the first wait starts the count
  for (auto _ : state) pacer.Wait();
  state.counters["passes_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PacedPasses)->Arg(100)->Arg(50)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orch::test

BENCHMARK_MAIN();
