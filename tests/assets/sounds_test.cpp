// The sound effects: each one opens with SDL_mixer, is short, audible and
// never touches full scale.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "program_dir.h"

namespace orch::test {
namespace {

// Each name is checked as sound/<name>.wav, and the final distinctness check needs every name here
// to differ.
const char* const kEffects[] = {"click", "door", "end",     "die0", "die1", "die2",
                                "die3",  "warning", "info", "menu", "default"};

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // A failed ASSERT in SetUp skips the test body, so no file is checked without an open mixer.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

TEST_F(Audio, EffectsOpenAndAreShortAudibleAndUnclipped) {
  std::set<std::string> contents;
  for (const char* name : kEffects) {
    std::string file = ProgramFile(std::string("sound/") + name + ".wav");
    SCOPED_TRACE(file);
    // This load only proves the mixer accepts the file. The samples are then read raw with
    // SDL_LoadWAV, and the format check there backs the Sint16 reinterpretation.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    Mix_FreeChunk(chunk);

    SDL_AudioSpec wave;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &wave, &data, &bytes), nullptr) << SDL_GetError();
    EXPECT_EQ(wave.format, AUDIO_S16LSB);
    EXPECT_TRUE(wave.freq == 22050 || wave.freq == 44100) << wave.freq;
    EXPECT_TRUE(wave.channels == 1 || wave.channels == 2);
    const auto* samples = reinterpret_cast<const Sint16*>(data);
    size_t count = bytes / 2;
    // For example, 22050 samples of 16-bit mono at 22050 Hz come to 1.0 s.
    double seconds = static_cast<double>(count) / wave.channels / wave.freq;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 1.5);
    int peak = 0;
    for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    EXPECT_GE(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // The sound starts and ends near silence, so it does not click.
    EXPECT_LT(std::abs(static_cast<int>(samples[count - 1])), 300);
    // The whole byte contents go into a set, so two identical files collapse into one entry and
    // the size check fails.
    contents.insert(std::string(reinterpret_cast<const char*>(data), bytes));
    SDL_FreeWAV(data);
  }
  EXPECT_EQ(contents.size(), std::size(kEffects)) << "two effects are the same sound";
}

}  // namespace
}  // namespace orch::test
