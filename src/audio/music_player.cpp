// The level music as a media control: a file name, then "open" and "play";
// "stop" and "close" end it. The piece plays once and is not repeated.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "audio/audio_parts.h"
#include "audio/music_switch.h"

namespace orch::audio {
namespace {

std::string gFile;
Mix_Music* gOpened = nullptr;
// The piece closed last, kept loaded until the next one is open: the MIDI
// synthesiser shares the soundfont between pieces alive at the same time, so
// the next level's music loads without reading the whole soundfont again.
Mix_Music* gPrevious = nullptr;

void Close() {
  if (gOpened == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(gPrevious);
  gPrevious = gOpened;
  gOpened = nullptr;
}

void Open() {
  Close();
  if (gFile.empty() || !MusicWanted()) return;
  gOpened = Mix_LoadMUS(gFile.c_str());  // nullptr: missing or broken, silence
  if (gOpened != nullptr) {
    Mix_FreeMusic(gPrevious);
    gPrevious = nullptr;
  }
}

}  // namespace

void SetMusicFile(const std::string& fullPath) { gFile = fullPath; }

void MusicCommand(const std::string& command) {
  if (command == "stop") {
    Mix_HaltMusic();
  } else if (command == "close") {
    Close();
  } else if (command == "open") {
    Open();
  } else if (command == "play") {
    // Once, from the beginning; an opened piece that has ended starts again.
    if (gOpened != nullptr) Mix_PlayMusic(gOpened, 0);
  }
}

void ReleaseMusic() {
  Mix_HaltMusic();
  Mix_FreeMusic(gOpened);
  Mix_FreeMusic(gPrevious);
  gOpened = nullptr;
  gPrevious = nullptr;
}

std::string FindSoundFont() {
  // A soundfont named in SDL_SOUNDFONTS is taken by the mixer before ours.
  if (const char* chosen = std::getenv("SDL_SOUNDFONTS"); chosen != nullptr && *chosen != '\0') return chosen;
  // The small General MIDI font loads in a blink, so a level start never
  // stalls on it; the large one is the fallback.
  for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                "/usr/share/sounds/sf2/default-GM.sf2",
                                "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace orch::audio
