#pragma once
// The pieces of the sound output behind audio_out.h. They are only called
// while the device is open.
#include <string>

namespace orch::audio {

// Effects: one mixing channel, so a new effect halts the one before.
void StartEffect(const std::string& fullPath);
void ReleaseEffects();

// Music: the opened piece of the media-control model.
void SetMusicFile(const std::string& fullPath);
void MusicCommand(const std::string& command);
void ReleaseMusic();

// The General MIDI soundfont of the system, or an empty text when none is
// installed (the music is then silent).
std::string FindSoundFont();

}  // namespace orch::audio
