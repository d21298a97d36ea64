// Plays every shipped level with random keys for a given number of passes in
// the headless harness. A pass must never let a failure escape or end the
// game other than through the completion screen, a game start must never
// fail, Escape must end the game, and memory must stay flat. Prints what it saw; exits 1 on
// any finding.
//
//   orchardia_soak <program-dir> <passes> [seed] [allowed growth in kB]
//
// The allowed growth is 16 MB; 0 turns the memory check off. The memory
// measured is the resident size, or under AddressSanitizer, whose allocator
// holds freed memory back on purpose, the bytes the program has allocated
// and not yet freed.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes allocated and not yet freed (its
// header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "game/world_state.h"
#include "support/harness.h"

namespace fs = std::filesystem;
using orch::test::Harness;
using orch::test::KeySet;
using orch::test::Outcome;
using orch::test::PassResult;

namespace {

long ResidentKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  }
  return -1;
}

// The memory the soak watches, in kB.
long MemoryKb() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return ResidentKb("VmRSS:");
#endif
}

std::vector<int> ShippedLevels(const fs::path& levels) {
  std::vector<int> numbers;
  for (int n = 1; fs::exists(levels / (std::to_string(n) + ".Orl")); ++n) numbers.push_back(n);
  return numbers;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: orchardia_soak <program-dir> <passes> [seed] [allowed growth in kB]\n");
    return 2;
  }
  const fs::path source = argv[1];
  const long total = std::atol(argv[2]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1u;
  const long allowedGrowthKb = argc > 4 ? std::atol(argv[4]) : 16 * 1024;

  Harness h;
  h.CopyProgramData(source.string());
  std::vector<int> levels = ShippedLevels(fs::path(h.levelDir()));
  if (levels.empty()) {
    std::fprintf(stderr, "soak: no levels in %s\n", (source / "levels").c_str());
    return 1;
  }

  std::mt19937 random(seed);
  h.fake().forcedSeed = seed;
  long passes = 0, games = 0, completions = 0, failedStarts = 0, badEnds = 0;
  long memoryAfterWarmUp = -1;
  size_t next = 0;
  // A game of the given level that ended wrongly in the given pass.
  auto badEnd = [&](int level, const std::string& pass, Outcome outcome) {
    std::ostringstream how;
    how << outcome;
    std::fprintf(stderr, "soak: the game of level %d ended in %s: %s\n", level, pass.c_str(), how.str().c_str());
    ++badEnds;
  };
  while (passes < total && failedStarts <= 10 && badEnds <= 10) {
    int level = levels[next++ % levels.size()];
    ++games;
    if (h.Start(static_cast<int16_t>(level)) != Outcome::kGoesOn) {
      // A shipped level always starts: a failed start or one that goes
      // straight to the completion screen is a finding.
      ++failedStarts;
      std::fprintf(stderr, "soak: the start of level %d failed%s\n", level,
                   h.completed() ? " (it went to the completion screen)" : "");
      continue;
    }
    // A game runs for a few thousand passes, or until it ends by itself:
    // through the completion screen, the one way random arrows can end it.
    // A failure that gets out of a pass (it ends the start in the first
    // pass), or any other end, is a finding.
    long length = 500 + static_cast<long>(random() % 3000);
    for (long i = 0; i < length && h.running() && passes < total; ++i, ++passes) {
      KeySet keys = static_cast<KeySet>(random() % 16);  // any mix of the arrows
      if (random() % 200 == 0) keys |= orch::test::kTab;
      h.fake().boxes.clear();
      h.fake().effects.clear();
      h.fake().musicLog.clear();
      PassResult result = h.Pass(keys);
      if (result == Outcome::kCompletionScreen) {
        ++completions;
      } else if (result != Outcome::kGoesOn) {
        badEnd(level, "pass " + std::to_string(i + 1), result.outcome());
      }
    }
    if (h.running()) {
      PassResult result = h.Pass(orch::test::kEscape);
      if (result != Outcome::kBackToLauncher) badEnd(level, "its Escape pass", result.outcome());
    }
    if (memoryAfterWarmUp < 0 && passes >= total / 10) memoryAfterWarmUp = MemoryKb();
  }
  long memoryEnd = MemoryKb();
  long peak = ResidentKb("VmHWM:");
  std::printf("soak: %ld passes, %ld games, %ld completions, %ld failed starts, %ld games that ended wrongly\n",
              passes, games, completions, failedStarts, badEnds);
#if defined(__SANITIZE_ADDRESS__)
  const char* measure = "allocated";
#else
  const char* measure = "resident";
#endif
  std::printf("soak: %s %ld kB after warm-up, %ld kB at the end; resident peak %ld kB\n", measure,
              memoryAfterWarmUp, memoryEnd, peak);
  bool grew = allowedGrowthKb > 0 && memoryAfterWarmUp > 0 && memoryEnd - memoryAfterWarmUp > allowedGrowthKb;
  if (grew) std::fprintf(stderr, "soak: memory grew by %ld kB\n", memoryEnd - memoryAfterWarmUp);
  return (failedStarts > 0 || badEnds > 0 || grew) ? 1 : 0;
}
