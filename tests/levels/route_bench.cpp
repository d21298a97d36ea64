// The route solver on every shipped level, a step at a time and by runs:
// each should take well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "levels/level_set.h"
#include "levels/route_solver.h"

namespace orch::levels {
namespace {

const std::vector<SetLevel>& Shipped() {
  static const std::vector<SetLevel> set = LoadLevelFolder(ORCH_LEVEL_SOURCE_DIR);
  return set;
}

void Solve(benchmark::State& state, bool byRuns) {
  const SetLevel& level = Shipped().at(static_cast<size_t>(state.range(0)));
  state.SetLabel(level.name);
  for (auto _ : state) {
    const Route route = byRuns ? SolveRunsRoute(level.data) : SolveRoute(level.data);
    benchmark::DoNotOptimize(route.steps);
  }
}

void BM_RouteInSteps(benchmark::State& state) { Solve(state, false); }
void BM_RouteByRuns(benchmark::State& state) { Solve(state, true); }

void EveryLevel(benchmark::internal::Benchmark* b) {
  for (size_t i = 0; i < Shipped().size(); ++i) b->Arg(static_cast<int64_t>(i));
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RouteInSteps)->Apply(EveryLevel);
BENCHMARK(BM_RouteByRuns)->Apply(EveryLevel);

}  // namespace
}  // namespace orch::levels

BENCHMARK_MAIN();
