/*
 * Writes samples as a mono 16-bit PCM RIFF/WAVE file at kSampleRate. It first finds a gain that
 * brings the loudest sample to `peak`, then writes the 44-byte header with the little-endian
 * helpers, then one 16-bit value per sample.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace orch::assets {

namespace {
void Put16(std::ofstream& out, uint16_t v) {
  // Low byte first, so the file is little-endian whatever the host's byte order.
  char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

void SaveWav(const std::vector<double>& samples, const std::string& path, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  // Empty or all-silent input gets gain 0, which avoids dividing by zero. For example, loudest 0.5
  // with peak 0.7 gives gain 1.4.
  double gain = loudest > 0 ? peak / loudest : 0;

  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after this field: 4 ("WAVE") + 24 (fmt chunk) + 8 (data
  // header) = 36, plus the data bytes.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);   // bytes per frame
  Put16(out, 16);  // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (double s : samples) {
    // The clamp keeps rounding from leaving 16-bit range. At the default peak the loudest sample
    // becomes 0.7 × 32767 ≈ 22937.
    long v = std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  // The stream is checked once after all writes, so a failure anywhere in the header or data is
  // reported.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace orch::assets
