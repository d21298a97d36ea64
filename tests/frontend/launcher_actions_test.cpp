/*
 * Tests the launcher's actions on the shared world state: starting a new game, playing from a
 * loaded profile, saving and reloading a profile, the about text, and how stored settings map onto
 * the options controls. Each test gets a fresh ProgramDir, whose fake platform records message
 * boxes and holds the settings. The tests set fields of World() directly through w, then check
 * what the actions left there.
 */
#include <gtest/gtest.h>

#include "frontend/launcher_actions.h"
#include "frontend/launcher_settings.h"
#include "frontend/profiles.h"
#include "program_dir.h"

namespace orch::test {
namespace {

class LauncherActionsTest : public ::testing::Test {
 protected:
  ProgramDir dir;
  // A reference to the global world, which the fixture does not reset. Each test therefore assigns
  // every field it later checks.
  WorldState& w = World();
};

TEST_F(LauncherActionsTest, ColourEntriesGiveTheirBitsPerPixel) {
  EXPECT_EQ(ColourDepthOf(kColourEntries[0]), 8);
  EXPECT_EQ(ColourDepthOf(kColourEntries[1]), 16);
  EXPECT_EQ(ColourDepthOf(kColourEntries[2]), 24);
}

// An empty name makes PrepareNewGame return false with one Information box. The depth, folder,
// level 1, score 0 and energy 100 are assigned anyway, so values left over from a previous game
// are gone even when the start is refused.
TEST_F(LauncherActionsTest, StartAssignsEverythingBeforeTestingTheName) {
  w.Score = 999;
  w.LevelNumber = 9;
  w.Energy = 3;
  w.PlayerName = "Before";
  EXPECT_FALSE(PrepareNewGame(kColourEntries[0], "/somewhere/levels", ""));
  ASSERT_EQ(dir.fake().boxes.size(), 1u);
  EXPECT_EQ(dir.fake().boxes[0].title, "Nameless Person");
  EXPECT_EQ(dir.fake().boxes[0].text, "You must enter a name.....");
  EXPECT_EQ(dir.fake().boxes[0].icon, BoxIcon::Information);
  EXPECT_EQ(w.ColourDepth, 8);
  EXPECT_EQ(w.LevelDir, "/somewhere/levels");
  EXPECT_EQ(w.LevelNumber, 1);
  EXPECT_EQ(w.Score, 0);
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(w.PlayerName, "");

  EXPECT_TRUE(PrepareNewGame(kColourEntries[2], "L", "Ada"));
  EXPECT_EQ(w.PlayerName, "Ada");
  EXPECT_EQ(w.ColourDepth, 24);
  // A valid name shows no further box: the count stays at the one from the refused start.
  EXPECT_EQ(dir.fake().boxes.size(), 1u);
}

TEST_F(LauncherActionsTest, PlayTakesTheProfileOver) {
  struct Case {
    int16_t profileLevel;
    int32_t profileScore;
    int16_t levelAfter;
    // Score holds only 16 bits (−32768 to 32767). A profile score of 70000 does not fit, so
    // PreparePlay leaves Score at its old −55, while −32768 just fits and is taken.
    int16_t scoreAfter;
  };
  const Case cases[] = {
      {0, 0, 1, 0},          // nothing loaded: level 1 with score 0
      {7, 1234, 7, 1234},    // a loaded profile's level
      {3, 70000, 3, -55},    // a 17-bit score leaves Score as it was
      {2, -32768, 2, -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profileLevel);
    w.Score = -55;
    w.PlayerName = "Kept";
    w.ProfileLevel = c.profileLevel;
    w.ProfileScore = c.profileScore;
    w.ProfileEnergy = 42;
    // Each drone is set to −1 first, so the check below proves that PreparePlay clears all three
    // to 0.
    w.DroneActive = {-1, -1, -1};
    PreparePlay(kColourEntries[1], "F");
    EXPECT_EQ(w.LevelNumber, c.levelAfter);
    EXPECT_EQ(w.Score, c.scoreAfter);
    EXPECT_EQ(w.Energy, 42);
    EXPECT_EQ(w.ColourDepth, 16);
    EXPECT_EQ(w.LevelDir, "F");
    // PreparePlay takes the level, score and energy from the profile but leaves the player's name
    // as it was.
    EXPECT_EQ(w.PlayerName, "Kept");
    EXPECT_EQ(w.DroneActive, (std::array<int16_t, 3>{0, 0, 0}));
  }
}

TEST_F(LauncherActionsTest, SaveTakesTheLevelIntoTheProfile) {
  w.LevelNumber = 12;
  w.PlayerName = "Sam";
  w.ProfileScore = 77;
  w.Energy = 90;
  ASSERT_TRUE(SaveCurrentGame("sam"));
  // ProfileLevel is cleared before loading, so the 12 can only have come from the saved file; the
  // current Energy of 90 is expected to return as ProfileEnergy.
  w.ProfileLevel = 0;
  ASSERT_TRUE(LoadProfile("sam"));
  EXPECT_EQ(w.ProfileLevel, 12);
  EXPECT_EQ(w.ProfileEnergy, 90);
  EXPECT_EQ(w.ProfileScore, 77);
}

TEST_F(LauncherActionsTest, AboutTextNamesTheVersionAndTheTeam) {
  const std::string text = BuildAboutText();
  // Lines end in a bare "\r", and a blank pair of them separates the team list from the contacts.
  EXPECT_EQ(text,
            "Orchardia\r"
            "Version: 1x 0-5\r"
            "The Orchardia Team: front end, editor, graphics and game\r"
            "The Orchardia Team: graphics engine, AI engine and game\r"
            "The Orchardia Team: beta testing\r"
            "The Orchardia Team: testing and sound engine\r"
            "\r\r"
            "Contact List:\r"
            "The Orchardia Team: \r"
            "orchardia@example.org\r");
}

// An unset or unrecognised stored value shows the default: the switch ticked, the 16 BPP entry,
// and the levels folder inside the program directory.
TEST_F(LauncherActionsTest, StoredOptionsTheControlsCannotShowFallBackToTheDefaults) {
  EXPECT_TRUE(ShownSwitch("PlayMidi"));
  EXPECT_EQ(ShownColourEntry(), "16 BPP (65,536 colours)");
  EXPECT_EQ(ShownLevelFolder(), dir.path() + "/levels");

  dir.fake().settings = {{"PlayMidi", "0"}, {"Play SFX", "1"}, {"Colour Depth", "24 BPP (16,000,000 colours)"},
                         {"Full Game Path", "/my/levels"}};
  EXPECT_FALSE(ShownSwitch("PlayMidi"));
  EXPECT_TRUE(ShownSwitch("Play SFX"));
  EXPECT_EQ(ShownColourEntry(), "24 BPP (16,000,000 colours)");
  EXPECT_EQ(ShownLevelFolder(), "/my/levels");

  // "maybe" is not a recognised off value, so the switch stays ticked, while "False" turns it off.
  // "32 BPP" is not an entry of the list, so the 16 BPP entry is shown.
  dir.fake().settings = {{"PlayMidi", "maybe"}, {"Play SFX", "False"}, {"Colour Depth", "32 BPP"}};
  EXPECT_TRUE(ShownSwitch("PlayMidi"));
  EXPECT_FALSE(ShownSwitch("Play SFX"));
  EXPECT_EQ(ShownColourEntry(), "16 BPP (65,536 colours)");
}

}  // namespace
}  // namespace orch::test
