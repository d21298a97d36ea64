// Which effect the game asks for at each moment, and the order of the music
// commands, over a whole game played through the harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class EffectTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Level 1: an item, a key for the door below it, then the exit.
    LevelBuilder first;
    first.Map({
        "P1K.X",
        "...D.",
    });
    h.WriteLevel(1, first);
    // Level 2: water on the left edge, where the player drowns.
    LevelBuilder second;
    second.music = "other";
    second.Map({"~P"});
    h.WriteLevel(2, second);
  }

  std::vector<std::string> MusicStart(const std::string& piece) const {
    return {"stop", "close", "file:" + h.programDir() + "/midi/" + piece + ".mid", "open", "play"};
  }

  // Plays level 1 through its exit, drowns once in level 2, shows and hides
  // the text with Tab, and leaves with Escape.
  void PlayTheGame() {
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
    h.Pass(kRight);  // the item
    h.Pass(kRight);  // the key opens the door
    h.Pass(kRight);
    h.Pass(kRight);  // the exit: level 2
    ASSERT_EQ(h.world().LevelNumber, 2);
    h.fake().onMessageBox = [&](const RecordedBox&) { drowned = true; };
    for (int i = 0; i < 200 && !drowned; ++i) h.Pass(kLeft);  // into the water, and staying
    ASSERT_TRUE(drowned);
    h.fake().onMessageBox = nullptr;
    h.Pass(kTab);
    h.Pass(kNoKeys);
    EXPECT_EQ(h.Pass(kEscape), Outcome::kBackToLauncher);
  }

  Harness h;
  bool drowned = false;
};

TEST_F(EffectTableTest, EveryEffectIsAskedForWhereTheGameShouldAndTheMusicFollowsTheLevels) {
  PlayTheGame();
  const std::vector<std::string> effects = {
      "\\sound\\end.wav",    // the first level starts
      "\\sound\\click.wav",  // the item
      "\\sound\\door.wav",   // the key opens the door
      "\\sound\\end.wav",    // the exit starts level 2
      "\\sound\\die1.wav",   // drowned
      "\\sound\\end.wav",    // level 2 again
      "\\sound\\info.wav",   // Tab
      "\\sound\\warning.wav",  // Escape
  };
  EXPECT_EQ(h.fake().EffectPieces(), effects);

  std::vector<std::string> music;
  for (const char* piece : {"song", "other", "other"}) {
    std::vector<std::string> start = MusicStart(piece);
    music.insert(music.end(), start.begin(), start.end());
  }
  music.insert(music.end(), {"stop", "close"});  // the game window closes
  EXPECT_EQ(h.fake().musicLog, music);
}

TEST_F(EffectTableTest, WithEffectsSwitchedOffNothingSoundsAndTheMusicIsUnchanged) {
  h.fake().settings["Play SFX"] = "0";
  PlayTheGame();
  EXPECT_TRUE(h.fake().effects.empty());
  EXPECT_EQ(h.fake().musicLog.size(), 3 * 5 + 2u);
  EXPECT_EQ(h.fake().musicLog.back(), "close");
}

TEST_F(EffectTableTest, TheLastLevelEndsTheMusicBeforeTheCompletionScreen) {
  h.WriteLevel(1, LevelBuilder().Map({"PX"}));
  std::filesystem::remove(h.levelDir() + "/2.Orl");
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(h.Pass(kRight), Outcome::kCompletionScreen);
  EXPECT_TRUE(h.completed());
  std::vector<std::string> music = MusicStart("song");
  music.insert(music.end(), {"stop", "close"});  // no music for the missing level
  EXPECT_EQ(h.fake().musicLog, music);
  EXPECT_EQ(h.fake().EffectPieces(), (std::vector<std::string>{"\\sound\\end.wav", "\\sound\\end.wav"}));
}

TEST_F(EffectTableTest, ASwitchWithoutATruthValueFailsTheStartWithoutACrash) {
  h.fake().settings["Play SFX"] = "maybe";
  EXPECT_EQ(h.Start(), Outcome::kStartFailed);  // the level start's sound fails; the launcher stays
  EXPECT_FALSE(h.completed());
  EXPECT_FALSE(h.world().GameWindowLoaded);
}

}  // namespace
}  // namespace orch::test
