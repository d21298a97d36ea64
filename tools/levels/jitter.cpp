#include "levels/jitter.h"

#include <algorithm>
#include <random>

namespace orch::levels {

Solution JitterSolution(const Solution& solution, uint32_t jitterSeed) {
  const std::vector<uint8_t>& in = solution.passes;
  Solution out;
  out.seed = solution.seed;
  if (in.empty()) return out;

  // Segment i holds keys[i] from start[i]; the first starts at pass 0.
  std::vector<uint8_t> keys = {in[0]};
  std::vector<long> start = {0};
  for (size_t p = 1; p < in.size(); ++p) {
    if (in[p] != in[p - 1]) {
      keys.push_back(in[p]);
      start.push_back(static_cast<long>(p));
    }
  }
  // mt19937's draws are fixed by the standard; the distributions are not,
  // so the shift is taken from the raw draw.
  std::mt19937 draws(jitterSeed);
  for (size_t i = 1; i < start.size(); ++i) {
    const long shift = static_cast<long>(draws() % (2 * kJitterPasses + 1)) - kJitterPasses;
    start[i] = std::max({start[i] + shift, start[i - 1], 0L});
  }
  const long end = static_cast<long>(in.size()) + kJitterPasses;
  for (size_t i = 0; i < start.size(); ++i) {
    const long until = i + 1 < start.size() ? start[i + 1] : end;
    if (until > start[i]) out.passes.insert(out.passes.end(), static_cast<size_t>(until - start[i]), keys[i]);
  }
  return out;
}

Solution AfterStandingStill(const Solution& solution, int passes) {
  Solution out;
  out.seed = solution.seed;
  out.passes.assign(static_cast<size_t>(std::max(passes, 0)), 0);
  out.passes.insert(out.passes.end(), solution.passes.begin(), solution.passes.end());
  return out;
}

int KeySegments(const Solution& solution) {
  int segments = 0;
  for (size_t p = 0; p < solution.passes.size(); ++p) {
    if (p == 0 || solution.passes[p] != solution.passes[p - 1]) ++segments;
  }
  return segments;
}

}  // namespace orch::levels
