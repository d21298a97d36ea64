#pragma once
// The pieces of the sound output behind audio_out.h. They are only called
// while the device is open.
#include <string>

namespace orch::audio {

// The frames of one buffer that the mixer hands the device: about 23 ms at
// 44.1 kHz, so an effect starts without a noticeable delay and the mixer
// still has time to render MIDI.
inline constexpr int kChunkFrames = 1024;

// Effects: one mixing channel, so a new effect halts the one before.
void StartEffect(const std::string& fullPath);
bool EffectSounding();
void ReleaseEffects();

// Music: the opened piece of the media-control model.
void SetMusicFile(const std::string& fullPath);
void MusicCommand(const std::string& command);
void ReleaseMusic();

// The General MIDI soundfont of the system, or an empty text when none is
// installed (the music is then silent).
std::string FindSoundFont();

}  // namespace orch::audio
