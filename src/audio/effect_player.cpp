// Wave effects: one channel, the newest effect wins. Loaded effects are kept
// by path and loaded again when the file on disk changes.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "audio/audio_parts.h"
#include "game/failure.h"
#include "game/paths.h"

namespace orch::audio {
namespace {

namespace fs = std::filesystem;

constexpr int kEffectChannel = 0;
constexpr size_t kMaxKeptEffects = 32;
constexpr const char* kDefaultSound = "\\sound\\default.wav";

struct KeptEffect {
  Mix_Chunk* chunk = nullptr;
  fs::file_time_type written{};
  uintmax_t size = 0;
};

std::map<std::string, KeptEffect> gKept;
Mix_Chunk* gBeep = nullptr;
// The effect started last, in SDL's milliseconds: the latest moment it can
// still be sounding, and since when the mixer has been done with it (0
// while it mixes, or before anyone looked).
Uint64 gSoundingUntil = 0;
Uint64 gMixedOutSince = 0;

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A short soft beep, for when even the shipped default sound is missing.
Mix_Chunk* BuiltInBeep() {
  if (gBeep != nullptr) return gBeep;
  constexpr uint32_t rate = 22050;
  constexpr uint32_t frames = rate / 8;
  std::vector<uint8_t> wav;
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  PutLE(wav, 36 + frames * 2, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(wav, 16, 4);
  PutLE(wav, 1, 2);  // PCM
  PutLE(wav, 1, 2);  // mono
  PutLE(wav, rate, 4);
  PutLE(wav, rate * 2, 4);
  PutLE(wav, 2, 2);
  PutLE(wav, 16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLE(wav, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    double fade = std::min(1.0, std::min(i, frames - i) / 200.0);
    double v = 6000.0 * fade * std::sin(2.0 * std::numbers::pi * 880.0 * i / rate);
    PutLE(wav, static_cast<uint16_t>(static_cast<int16_t>(v)), 2);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (rw != nullptr) gBeep = Mix_LoadWAV_RW(rw, 1);
  return gBeep;
}

void Forget(std::map<std::string, KeptEffect>::iterator it) {
  Mix_FreeChunk(it->second.chunk);  // halts the channel if it still plays it
  gKept.erase(it);
}

// The loaded effect of a file, or nullptr when it is missing or no wave.
Mix_Chunk* EffectOf(const std::string& path) {
  std::error_code ec;
  fs::file_time_type written = fs::last_write_time(path, ec);
  uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  auto it = gKept.find(path);
  if (ec || !fs::is_regular_file(path, ec)) {
    if (it != gKept.end()) Forget(it);
    return nullptr;
  }
  if (it != gKept.end()) {
    if (it->second.written == written && it->second.size == size) return it->second.chunk;
    Forget(it);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) return nullptr;
  if (gKept.size() >= kMaxKeptEffects) ReleaseEffects();
  gKept[path] = KeptEffect{chunk, written, size};
  return chunk;
}

Mix_Chunk* DefaultEffect() {
  Mix_Chunk* chunk = nullptr;
  try {
    chunk = EffectOf(ProgramPath(kDefaultSound));
  } catch (const GameFailure&) {
    // no program directory known: the built-in beep stands in
  }
  return chunk != nullptr ? chunk : BuiltInBeep();
}

int DeviceRate() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 ? rate : 0;
}

// What the device still has to play once the mixer is done: it is handed a
// buffer at a time; two of them, in milliseconds.
Uint64 DeviceBufferMs() {
  const int rate = DeviceRate();
  return rate > 0 ? 2 * static_cast<Uint64>(kChunkFrames) * 1000 / static_cast<Uint64>(rate) : 0;
}

// How long the chunk sounds, in milliseconds.
Uint64 LengthMs(const Mix_Chunk* chunk) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0;
  const Uint64 frameBytes = static_cast<Uint64>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<Uint64>(channels);
  if (frameBytes == 0) return 0;
  return chunk->alen / frameBytes * 1000 / static_cast<Uint64>(rate);
}

}  // namespace

void StartEffect(const std::string& fullPath) {
  Mix_Chunk* chunk = fullPath.empty() ? nullptr : EffectOf(fullPath);
  if (chunk == nullptr) chunk = DefaultEffect();
  Mix_HaltChannel(kEffectChannel);
  gSoundingUntil = 0;
  gMixedOutSince = 0;
  if (chunk != nullptr && Mix_PlayChannel(kEffectChannel, chunk, 0) >= 0) {
    // A device that falls behind may take longer than the effect lasts, but
    // never twice as long.
    gSoundingUntil = SDL_GetTicks64() + 2 * (LengthMs(chunk) + DeviceBufferMs());
  }
}

bool EffectSounding() {
  const Uint64 now = SDL_GetTicks64();
  if (now >= gSoundingUntil) return false;
  if (Mix_Playing(kEffectChannel) != 0) {
    gMixedOutSince = 0;
    return true;
  }
  if (gMixedOutSince == 0) gMixedOutSince = now;
  return now < gMixedOutSince + DeviceBufferMs();
}

void ReleaseEffects() {
  Mix_HaltChannel(kEffectChannel);
  gSoundingUntil = 0;
  gMixedOutSince = 0;
  for (auto& [path, kept] : gKept) Mix_FreeChunk(kept.chunk);
  gKept.clear();
  Mix_FreeChunk(gBeep);
  gBeep = nullptr;
}

}  // namespace orch::audio
