// The music: at least five Standard MIDI Files that SDL_mixer opens, each
// one to two minutes long, with General MIDI instruments, a drum part, and
// a sound of its own.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "program_dir.h"
#include "smf_reader.h"

namespace orch::test {
namespace {

TEST(Music, PiecesAreOneToTwoMinutesOfGeneralMidi) {
  std::set<std::set<int>> instrumentations;
  for (int n = 1; n <= 5; ++n) {
    std::string file = ProgramFile("midi/tune" + std::to_string(n) + ".mid");
    SCOPED_TRACE(file);
    SmfFacts f = ReadSmf(file);
    ASSERT_TRUE(f.valid) << f.error;
    EXPECT_TRUE(f.format == 0 || f.format == 1);
    EXPECT_GE(f.seconds, 60.0);
    EXPECT_LE(f.seconds, 120.0);
    EXPECT_GE(f.programs.size(), 3u) << "melody, harmony and bass instruments";
    EXPECT_GT(f.notesByChannel[9], 50) << "a drum part on channel 10";
    int pitched = 0;
    for (auto [channel, notes] : f.notesByChannel) pitched += channel != 9 ? notes : 0;
    EXPECT_GT(pitched, 200);
    instrumentations.insert(f.programs);
  }
  EXPECT_EQ(instrumentations.size(), 5u) << "each piece should have its own sound";
}

TEST(Music, SdlMixerOpensEveryPiece) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  for (int n = 1; n <= 5; ++n) {
    std::string file = ProgramFile("midi/tune" + std::to_string(n) + ".mid");
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    EXPECT_NE(music, nullptr) << file << ": " << Mix_GetError();
    if (music != nullptr) {
      EXPECT_EQ(Mix_GetMusicType(music), MUS_MID);
      Mix_FreeMusic(music);
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
}

}  // namespace
}  // namespace orch::test
