#pragma once
// Sound fixtures written by the tests themselves, and the reading of what
// SDL's disk audio driver wrote.
#include <cstdint>
#include <string>
#include <vector>

namespace orch::test {

// A 16-bit mono wave file of a sine tone.
void WriteToneWav(const std::string& path, double seconds, double hertz, int amplitude);

// A Standard MIDI File of one piano note of noteSeconds, the track ending
// at endSeconds (a rest follows the note when endSeconds is larger).
void WriteNoteMidi(const std::string& path, double noteSeconds, double endSeconds);

// The signed 16-bit interleaved samples that the disk driver wrote.
struct Recording {
  std::vector<int16_t> samples;
  int rate = 44100;
  int channels = 2;

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
  int Peak() const;
  // Stretches of sound louder than the threshold, separated by at least
  // gapSeconds of quiet, as (start, end) in seconds.
  std::vector<std::pair<double, double>> Bursts(int threshold = 256, double gapSeconds = 0.25) const;
};

Recording ReadRecording(const std::string& path, int rate, int channels);

}  // namespace orch::test
