#pragma once
// The program's sound output on SDL_mixer: one effect at a time and the
// level's music, modelled on a media control.
#include <string>

namespace orch {

// Opens the audio device once when the program starts. Without a device the
// program runs silently and every call below does nothing.
void OpenAudio();
void CloseAudio();

// Starts the wave file, cutting off the effect still sounding; a missing file
// plays the shipped default sound. Returns at once.
void AudioPlayEffect(const std::string& fullPath);

// The music control: the file of the next "open", and the commands "stop",
// "close", "open" and "play".
void AudioSetMusicFile(const std::string& fullPath);
void AudioMusicCommand(const std::string& command);

}  // namespace orch
