#pragma once
// The program's uniform random source: a small deterministic generator, so a
// given seed gives the same draws on every machine and every run.
#include <cstdint>

namespace orch {

class RandomSource {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  // Uniform in [0, 1).
  double Next();

 private:
  uint64_t state_ = 0;
};

// The seed the game takes from the time of day (seconds since midnight).
uint32_t SeedFromTimeOfDay(double secondsSinceMidnight);

}  // namespace orch
