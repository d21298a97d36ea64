/*
 * Writes small fixtures byte by byte: a mono 16-bit PCM wave of a sine tone and a one-note format
 * 0 MIDI file. It also reads back the raw little-endian samples that SDL's disk driver wrote, with
 * helpers for peak level and loud stretches. Wave fields are little-endian and MIDI fields
 * big-endian, hence the two byte writers.
 */
#include "audio/audio_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace orch::test {
namespace {

void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutBE(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A MIDI delta time as a variable-length quantity.
void PutDelta(std::string& out, uint32_t ticks) {
  // The lowest seven bits go last, with no continuation bit; each higher group is put in front
  // with 0x80 set. For 200 this gives 0x81 0x48.
  std::string bytes(1, static_cast<char>(ticks & 0x7F));
  while ((ticks >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
  out += bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteToneWav(const std::string& path, double seconds, double hertz, int amplitude) {
  constexpr uint32_t rate = 22050;
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::string wav = "RIFF";
  // The RIFF size counts everything after this field: 36 header bytes plus two per frame. For 0.2
  // s at 22050 Hz that is 4410 frames, so 36 + 8820.
  PutLE(wav, 36 + frames * 2, 4);
  wav += "WAVEfmt ";
  PutLE(wav, 16, 4);
  // PCM format 1 and one channel, so the byte rate is rate*2 and the block align is 2.
  PutLE(wav, 1, 2);
  PutLE(wav, 1, 2);
  PutLE(wav, rate, 4);
  PutLE(wav, rate * 2, 4);
  PutLE(wav, 2, 2);
  PutLE(wav, 16, 2);
  wav += "data";
  PutLE(wav, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    double v = amplitude * std::sin(2.0 * std::numbers::pi * hertz * i / rate);
    // Casting through int16_t and then uint16_t keeps the two's-complement bit pattern of negative
    // samples.
    PutLE(wav, static_cast<uint16_t>(static_cast<int16_t>(v)), 2);
  }
  WriteBytes(path, wav);
}

void WriteNoteMidi(const std::string& path, double noteSeconds, double endSeconds) {
  constexpr uint32_t ticksPerSecond = 192;  // 96 per quarter note at 120 beats a minute
  const auto noteTicks = static_cast<uint32_t>(noteSeconds * ticksPerSecond);
  // With no rest, End of Track follows the note-off at once. For example, 0.3 and 1.0 give 57 note
  // ticks and 134 rest ticks.
  const auto restTicks = endSeconds > noteSeconds ? static_cast<uint32_t>((endSeconds - noteSeconds) * ticksPerSecond) : 0;
  std::string track;
  PutDelta(track, 0);
  track += std::string("\xC0\x00", 2);  // acoustic grand piano
  PutDelta(track, 0);
  track += std::string("\x90\x3C\x70", 3);  // middle C
  PutDelta(track, noteTicks);
  track += std::string("\x80\x3C\x00", 3);
  PutDelta(track, restTicks);
  track += std::string("\xFF\x2F\x00", 3);

  std::string midi = "MThd";
  PutBE(midi, 6, 4);
  PutBE(midi, 0, 2);   // format 0
  PutBE(midi, 1, 2);   // one track
  PutBE(midi, 96, 2);  // ticks per quarter note
  midi += "MTrk";
  PutBE(midi, static_cast<uint32_t>(track.size()), 4);
  midi += track;
  WriteBytes(path, midi);
}

int Recording::Peak() const {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

std::vector<std::pair<double, double>> Recording::Bursts(int threshold, double gapSeconds) const {
  std::vector<std::pair<double, double>> bursts;
  const auto gapFrames = static_cast<size_t>(gapSeconds * rate);
  size_t lastLoud = 0;
  bool inBurst = false;
  for (size_t f = 0; f < Frames(); ++f) {
    bool loud = false;
    for (int c = 0; c < channels; ++c) loud = loud || std::abs(static_cast<int>(samples[f * channels + c])) > threshold;
    if (!loud) continue;
    // A frame is loud when any of its channels exceeds the threshold. A new burst opens at the
    // first loud frame, or when more than gapFrames have passed since the last loud one; otherwise
    // the current burst's end moves just past this frame.
    if (!inBurst || f - lastLoud > gapFrames) {
      bursts.emplace_back(static_cast<double>(f) / rate, static_cast<double>(f) / rate);
      inBurst = true;
    }
    bursts.back().second = static_cast<double>(f + 1) / rate;
    lastLoud = f;
  }
  return bursts;
}

Recording ReadRecording(const std::string& path, int rate, int channels) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Recording r;
  r.rate = rate;
  r.channels = channels;
  // A trailing odd byte is dropped, and each pair is read low byte first as a signed sample.
  r.samples.resize(bytes.size() / 2);
  for (size_t i = 0; i < r.samples.size(); ++i) {
    auto lo = static_cast<uint8_t>(bytes[2 * i]);
    auto hi = static_cast<uint8_t>(bytes[2 * i + 1]);
    r.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
  }
  return r;
}

}  // namespace orch::test
