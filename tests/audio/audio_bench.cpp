// How long the sound calls hold up the game: an effect must start at once;
// a level's music start costs a load of the piece.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/audio_fixtures.h"
#include "audio/audio_out.h"

namespace {

namespace fs = std::filesystem;

std::string Folder() {
  static const std::string folder = [] {
    fs::path p = fs::temp_directory_path() / ("orchardia-audio-bench-" + std::to_string(::getpid()));
    fs::create_directories(p);
    orch::test::WriteToneWav((p / "click.wav").string(), 0.2, 700, 9000);
    orch::test::WriteNoteMidi((p / "song.mid").string(), 0.5, 2.0);
    return p.string();
  }();
  return folder;
}

void OpenSilentDevice() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  orch::OpenAudio();
}

// An effect already played once: the call that the game makes on every
// item, door and key press.
void BM_PlayEffect(benchmark::State& state) {
  OpenSilentDevice();
  const std::string click = Folder() + "/click.wav";
  orch::AudioPlayEffect(click);
  for (auto _ : state) orch::AudioPlayEffect(click);
  orch::CloseAudio();
}
BENCHMARK(BM_PlayEffect);

// The music start of a level load after an earlier level has had music
// (the synthesiser keeps its instruments between pieces).
void BM_LevelMusicStart(benchmark::State& state) {
  OpenSilentDevice();
  const std::string song = Folder() + "/song.mid";
  auto start = [&] {
    orch::AudioMusicCommand("stop");
    orch::AudioMusicCommand("close");
    orch::AudioSetMusicFile(song);
    orch::AudioMusicCommand("open");
    orch::AudioMusicCommand("play");
  };
  start();
  for (auto _ : state) start();
  orch::CloseAudio();
}
BENCHMARK(BM_LevelMusicStart)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first music start of a run, which reads the whole soundfont.
void BM_FirstMusicStart(benchmark::State& state) {
  const std::string song = Folder() + "/song.mid";
  for (auto _ : state) {
    state.PauseTiming();
    OpenSilentDevice();
    state.ResumeTiming();
    orch::AudioSetMusicFile(song);
    orch::AudioMusicCommand("open");
    orch::AudioMusicCommand("play");
    state.PauseTiming();
    orch::CloseAudio();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstMusicStart)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
