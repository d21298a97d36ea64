#pragma once
// The program's sound output on SDL_mixer: one effect at a time and the
// level's music, modelled on a media control.
#include <string>

namespace orch {

// Opens the audio device once when the program starts; a second call does
// nothing. Without a device the program runs silently and every call below
// does nothing. Never throws.
void OpenAudio();
// Stops everything, frees what was loaded and gives the device back. The
// next OpenAudio opens it again (tests open a fresh device per case).
void CloseAudio();
// Whether a device is open.
bool AudioIsOpen();

// Starts the wave file, cutting off the effect still sounding; a missing or
// unreadable file plays the shipped default sound ("\sound\default.wav"),
// or a short built-in beep when that is missing too. Returns at once.
void AudioPlayEffect(const std::string& fullPath);

// Whether the effect started last is still being heard: from its start
// until the mixer is done with it and the device has played the last it was
// handed. False without a device, and never for longer than twice the
// effect's length (a device that falls behind is not waited for beyond it).
bool AudioEffectSounding();

// The music control: the file of the next "open", and the commands "stop",
// "close", "open" and "play". "open" loads the file only while the "PlayMidi"
// setting is on, so a cleared box keeps the level silent; "play" plays the
// opened piece once from its beginning. A missing or broken file leaves the
// music silent. Unknown commands are ignored.
void AudioSetMusicFile(const std::string& fullPath);
void AudioMusicCommand(const std::string& command);

}  // namespace orch
