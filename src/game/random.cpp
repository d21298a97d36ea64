/*
 * Draws uniform numbers from a seeded 64-bit mixer and makes seeds from the time of day.
 */
#include "game/random.h"

#include <cmath>

namespace orch {

double RandomSource::Next() {
  // splitmix64: every seed gives a full-period, well-mixed sequence.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits over 2^53 give a value within [0, 1).
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

uint32_t SeedFromTimeOfDay(double secondsSinceMidnight) {
  if (!std::isfinite(secondsSinceMidnight) || secondsSinceMidnight < 0) return 0;
  // Milliseconds wrapped modulo 2^32, so 3723.5 seconds gives the seed 3723500.
  return static_cast<uint32_t>(std::fmod(secondsSinceMidnight * 1000.0, 4294967296.0));
}

}  // namespace orch
