// The "Play SFX" and "PlayMidi" switches as the game reads them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio/music_switch.h"
#include "audio/sound.h"
#include "game/failure.h"
#include "support/fake_platform.h"

namespace orch::test {
namespace {

// Each text is checked twice: ReadSwitch gives its truth value or none, and SwitchIsOn gives the
// same value or throws GameFailure where there is none. Padding around the text is ignored, letter
// case does not matter for True and False, and any non-zero decimal number, such as "0.5" or
// "1e3", counts as on.
TEST(SwitchTest, ReadsNumbersAndTheWordsTrueAndFalse) {
  struct Case {
    const char* text;
    // std::nullopt marks text with no truth value, such as "nan", "0x1" or "1 0".
    std::optional<bool> value;
  };
  const Case cases[] = {
      {"1", true},      {"0", false},      {"-1", true},     {" 2 ", true},     {"0.0", false},
      {"+0", false},    {"1e3", true},     {"0.5", true},    {".5", true},      {"True", true},
      {"tRUE", true},   {"FALSE", false},  {" false\t", false},
      {"maybe", std::nullopt}, {"", std::nullopt},     {"  ", std::nullopt},   {"1x", std::nullopt},
      {"nan", std::nullopt},   {"inf", std::nullopt},  {"0x1", std::nullopt},  {"1e", std::nullopt},
      {".", std::nullopt},     {"-", std::nullopt},    {"yes", std::nullopt},  {"1 0", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSwitch(c.text), c.value) << '"' << c.text << '"';
    if (c.value) {
      EXPECT_EQ(SwitchIsOn(c.text), *c.value) << '"' << c.text << '"';
    } else {
      EXPECT_THROW(SwitchIsOn(c.text), GameFailure) << '"' << c.text << '"';
    }
  }
}

class PlaySoundTest : public ::testing::Test {
 protected:
  // The host's settings start empty, and each sound it plays is recorded under "/game".
  FakeHost host{"/game"};
};

// "door.wav" is dropped because the switch reads "0" at that call; "True" turns effects back on,
// so two paths are recorded, with their backslashes turned into slashes under "/game".
TEST_F(PlaySoundTest, ReadsTheSwitchAfreshAtEveryCall) {
  PlaySound("\\sound\\click.wav");  // nothing stored: effects play
  host->settings["Play SFX"] = "0";
  PlaySound("\\sound\\door.wav");
  host->settings["Play SFX"] = "True";
  PlaySound("\\sound\\menu.wav");
  EXPECT_EQ(host->effects, (std::vector<std::string>{"/game/sound/click.wav", "/game/sound/menu.wav"}));
}

TEST_F(PlaySoundTest, ASwitchWithoutATruthValueIsAFailureOfTheCall) {
  host->settings["Play SFX"] = "maybe";
  // The call throws before playing, so no effect is recorded.
  EXPECT_THROW(PlaySound("\\sound\\click.wav"), GameFailure);
  EXPECT_TRUE(host->effects.empty());
}

TEST_F(PlaySoundTest, MusicIsWantedUnlessPlayMidiIsClearedAndReadAtEachAsk) {
  EXPECT_TRUE(MusicWanted());  // nothing stored
  struct Case {
    const char* stored;
    bool wanted;
  };
  // Text no check box can show counts as the box's default, ticked.
  for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"False", false}, Case{"garbage", true}}) {
    host->settings["PlayMidi"] = c.stored;
    EXPECT_EQ(MusicWanted(), c.wanted) << c.stored;
  }
}

// No FakeHost is built in this test, unlike the fixture's tests.
TEST(MusicSwitchTest, WithoutAHostTheMusicIsWanted) { EXPECT_TRUE(MusicWanted()); }

}  // namespace
}  // namespace orch::test
