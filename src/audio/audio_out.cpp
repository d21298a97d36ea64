#include "audio/audio_out.h"

namespace orch {

// Sound output joins with the audio work; until then the program is silent.
void OpenAudio() {}
void CloseAudio() {}
void AudioPlayEffect(const std::string&) {}
void AudioSetMusicFile(const std::string&) {}
void AudioMusicCommand(const std::string&) {}

}  // namespace orch
