/*
 * Sends sound calls both to a recording fake and to the real mixer output, and wraps SDL's disk
 * driver so tests can capture the mixed samples. AudibleHost installs itself as host when built
 * and puts the fake back when destroyed. DiskAudio sets the driver environment before opening
 * audio, so the driver choice takes effect. Finish closes the device before reading the written
 * file.
 */
#include "audio/audible_host.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_fixtures.h"
#include "audio/audio_out.h"

namespace orch::test {

AudibleHost::AudibleHost(FakePlatform& fake) : fake_(fake) { SetHost(this); }

AudibleHost::~AudibleHost() { SetHost(&fake_); }

void AudibleHost::PlayEffect(const std::string& fullPath) {
  fake_.PlayEffect(fullPath);
  AudioPlayEffect(fullPath);
}

void AudibleHost::SetMusicFile(const std::string& fullPath) {
  fake_.SetMusicFile(fullPath);
  AudioSetMusicFile(fullPath);
}

void AudibleHost::MusicCommand(const std::string& command) {
  fake_.MusicCommand(command);
  AudioMusicCommand(command);
}

DiskAudio::DiskAudio(const std::string& file) : file_(file) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  OpenAudio();
  open_ = AudioIsOpen();
  Uint16 format = 0;
  if (open_ && (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS)) open_ = false;
}

DiskAudio::~DiskAudio() { CloseAudio(); }

void DiskAudio::Let(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

Recording DiskAudio::Finish() {
  CloseAudio();
  return ReadRecording(file_, rate_, channels_);
}

}  // namespace orch::test
