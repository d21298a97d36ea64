#include "audio/audio_out.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "audio/audio_parts.h"

namespace orch {
namespace {

// The one mixing channel of the effects.
constexpr int kEffectChannels = 1;

bool gOpen = false;

}  // namespace

void OpenAudio() {
  if (gOpen) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio: silence
  Mix_Init(MIX_INIT_MID);  // without a MIDI decoder the music stays silent
  std::string font = audio::FindSoundFont();
  if (!font.empty()) Mix_SetSoundFonts(font.c_str());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, audio::kChunkFrames) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  gOpen = true;
}

void CloseAudio() {
  if (!gOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  audio::ReleaseEffects();
  audio::ReleaseMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

bool AudioIsOpen() { return gOpen; }

void AudioPlayEffect(const std::string& fullPath) {
  if (gOpen) audio::StartEffect(fullPath);
}

bool AudioEffectSounding() { return gOpen && audio::EffectSounding(); }

void AudioSetMusicFile(const std::string& fullPath) {
  // The file name is kept even without a device, as a media control does.
  audio::SetMusicFile(fullPath);
}

void AudioMusicCommand(const std::string& command) {
  if (gOpen) audio::MusicCommand(command);
}

}  // namespace orch
