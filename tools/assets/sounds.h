#pragma once
// The game's sound effects, synthesised from tones, sweeps and noise.
#include <string>
#include <vector>

namespace orch::assets {

// The file names (without ".wav") of every effect.
const std::vector<std::string>& EffectNames();

// The samples of one effect, in [-1, 1], at kSampleRate.
std::vector<double> MakeEffect(const std::string& name);

}  // namespace orch::assets
