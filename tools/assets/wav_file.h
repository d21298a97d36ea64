#pragma once
// Writes 16-bit PCM mono wave files.
#include <string>
#include <vector>

namespace orch::assets {

constexpr int kSampleRate = 22050;

// Samples in [-1, 1]; they are scaled so the loudest one reaches `peak` of
// full scale, then written as 16-bit little-endian PCM.
void SaveWav(const std::vector<double>& samples, const std::string& path, double peak = 0.7);

}  // namespace orch::assets
