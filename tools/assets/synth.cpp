/*
 * Sound holds a zero-filled buffer of seconds * kSampleRate samples. Add and Noise each sum their
 * samples into it from a start offset, stopping at the buffer's end. Finish applies a 10 ms
 * fade-out and returns the buffer. seed_ carries on across Noise calls, so two bursts in one Sound
 * differ.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_file.h"

namespace orch::assets {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

double Shape(Wave w, double phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    // Triangle: phase 0 gives -1, phase 0.5 gives +1, and it is linear in between.
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    // Soft-edged square and saw: a few harmonics only, so they never buzz harshly.
    case Wave::Square:
      return (std::sin(kTwoPi * phase) + std::sin(3 * kTwoPi * phase) / 3 + std::sin(5 * kTwoPi * phase) / 5) * 0.9;
    case Wave::Saw:
      return (std::sin(kTwoPi * phase) - std::sin(2 * kTwoPi * phase) / 2 + std::sin(3 * kTwoPi * phase) / 3) * 0.7;
  }
  return 0;
}
}  // namespace

Sound::Sound(double seconds) : samples_(static_cast<size_t>(seconds * kSampleRate), 0.0) {}

void Sound::Add(const Tone& t) {
  size_t first = static_cast<size_t>(t.start * kSampleRate);
  size_t count = static_cast<size_t>(t.length * kSampleRate);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double time = static_cast<double>(i) / kSampleRate;
    double along = time / t.length;
    // Exponential glide: halfway along 620 to 140 Hz, the frequency is 620 * sqrt(140 / 620),
    // about 295 Hz.
    double freq = t.freqFrom * std::pow(t.freqTo / t.freqFrom, along);
    if (t.vibratoHz > 0) freq *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
    // Phase is accumulated sample by sample rather than taken as freq * time, so the waveform
    // stays continuous while the frequency changes.
    phase += freq / kSampleRate;
    phase -= std::floor(phase);
    double env = std::min(1.0, time / t.attack);
    if (t.decay > 0) env *= std::exp(-time / t.decay);
    double tail = (t.length - time) / 0.01;  // 10 ms release at the end
    env *= std::clamp(tail, 0.0, 1.0);
    // Tremolo swings the envelope between 0.2 and 1.0.
    if (t.tremoloHz > 0) env *= 0.6 + 0.4 * std::sin(kTwoPi * t.tremoloHz * time);
    samples_[first + i] += t.volume * env * Shape(t.wave, phase);
  }
}

void Sound::Noise(double start, double length, double volume, double brightness, double decay) {
  size_t first = static_cast<size_t>(start * kSampleRate);
  size_t count = static_cast<size_t>(length * kSampleRate);
  double low = 0;
  double a = 0.02 + 0.9 * brightness;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // A xorshift step gives a 32-bit value, scaled to [-1, 1]. The one-pole low-pass coefficient
    // runs from 0.02 when dull to 0.92 when bright, and (1.5 - brightness) boosts the quieter dull
    // noise.
    double white = (seed_ / 4294967295.0) * 2 - 1;
    low += a * (white - low);
    double time = static_cast<double>(i) / kSampleRate;
    double env = std::min(1.0, time / 0.002) * (decay > 0 ? std::exp(-time / decay) : 1.0);
    env *= std::clamp((length - time) / 0.01, 0.0, 1.0);
    samples_[first + i] += volume * env * low * (1.5 - brightness);
  }
}

std::vector<double> Sound::Finish() {
  size_t fade = std::min<size_t>(samples_.size(), kSampleRate / 100);
  // With i = 0 the last sample is scaled to 0, and the gain rises toward 1 going back through the
  // fade.
  for (size_t i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= static_cast<double>(i) / fade;
  return samples_;
}

}  // namespace orch::assets
