#pragma once
// Building blocks for short synthesised sounds: a sample buffer that tones,
// sweeps and noise bursts are mixed into.
#include <cstdint>
#include <vector>

namespace orch::assets {

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  double start = 0;        // seconds into the sound
  double length = 0.1;     // seconds
  double freqFrom = 440;   // Hz at the start
  double freqTo = 440;     // Hz at the end (exponential glide)
  Wave wave = Wave::Sine;
  double volume = 1.0;
  double attack = 0.004;   // seconds to full volume
  double decay = 0;        // time constant of an exponential decay; 0 holds
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of the frequency
  double tremoloHz = 0;     // amplitude wobble
};

class Sound {
 public:
  explicit Sound(double seconds);
  void Add(const Tone& tone);
  // Low-passed noise: `brightness` 0..1 (0 dull, 1 hiss).
  void Noise(double start, double length, double volume, double brightness, double decay);
  // A short fade at the very end so the sound stops without a click.
  std::vector<double> Finish();

 private:
  std::vector<double> samples_;
  uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace orch::assets
