// A one-level game: an author's level file played on its own, as level 1,
// ending with the way it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "flow/game_end.h"
#include "game/world_state.h"
#include "loop/one_level_game.h"
#include "support/harness.h"

namespace orch::test {
namespace {

// The script number of the cell before the exit. Its script file is named "7.ORS" in whichever
// folder is used.
constexpr int16_t kTrigger = 7;

class OneLevelGameTest : public ::testing::Test {
 protected:
  // The folder and file names hold a space, a backslash, "$(...)" and "%s", which a shell or a
  // printf format would treat specially. The tests pass only if the path is used as written.
  OneLevelGameTest() : folder(h.programDir() + "/my work"), levelFile(folder + "/garden \\ $(gate) %s.Orl") {
    // The numbered levels hold other maps: a one-level game never reads them.
    h.WriteLevel(1, LevelBuilder().Map({"P~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}));
    // Level 2 exists so that loading a numbered level would succeed. Then only levelsShown reveals
    // that the game went on.
    h.WriteLevel(2, LevelBuilder().Map({"P"}));
    // The first line counts the lines that follow. SET_V 1 then POINT gives 1 point, so Score 1
    // shows which folder's script ran.
    h.WriteScript(kTrigger, "2\r\nSET_V 1\r\nPOINT\r\n");
    // A walk of four steps right to the exit; the cell before it runs a script.
    level.Map({"#######", "#P...X#", "#######"});
    // Column 4 is the cell just before the X at column 5, so every walk to the exit runs the
    // trigger.
    level.Script(4, 1, kTrigger);
    // Each yield sets bit (LevelNumber & 7). After any game, a value of 1 << 1 means level 1 was
    // the only current level.
    h.fake().onYield = [this] { levelsShown |= 1 << (World().LevelNumber & 7); };
  }

  // With escapeWhenScriptEnds, Escape is held once the keys run out, so a game that never reaches
  // the exit ends as abandoned. An empty scriptDir means the program's own scripts.
  OneLevelGameEnd Play(const std::vector<KeySet>& keys, const std::string& scriptDir = "") {
    h.fake().keyScript = keys;
    h.fake().escapeWhenScriptEnds = true;
    return PlayOneLevelGame(levelFile, scriptDir, 16);
  }

  void WriteScriptIn(const std::string& dir, const std::string& bytes) {
    WriteFile(dir + "/" + std::to_string(kTrigger) + ".ORS", bytes);
  }

  Harness h;
  const std::string folder;
  const std::string levelFile;
  LevelBuilder level;
  int levelsShown = 0;  // bit n: level number n was current at a yield
};

// Four Rights walk from column 1 through the trigger at 4 to the exit at 5. The game stops in the
// fourth pass, so the two no-key entries are never played. After the game, LevelFile and ScriptDir
// are empty again.
TEST_F(OneLevelGameTest, TheExitEndsTheGameWithStatusZeroAndLoadsNoOtherLevel) {
  level.Write(levelFile);
  OneLevelGameEnd end = Play({kRight, kRight, kRight, kRight, kNoKeys, kNoKeys});
  EXPECT_EQ(end.status, kOneLevelReached) << end.message;
  EXPECT_EQ(end.message, "");
  EXPECT_EQ(levelsShown, 1 << 1) << "only level 1 is ever shown";
  EXPECT_EQ(h.fake().completions, 0);
  EXPECT_EQ(h.fake().passes, 4) << "the pass that reaches the exit is the last";
  EXPECT_FALSE(World().GameWindowLoaded);
  EXPECT_EQ(World().Score, 1) << "the script of the program's own folder ran";
  // A game started after it plays the numbered levels again.
  EXPECT_EQ(World().LevelFile, "");
  EXPECT_EQ(World().ScriptDir, "");
}

TEST_F(OneLevelGameTest, EscapeOrAClosedWindowEndsWithStatusThree) {
  level.Write(levelFile);
  // Two steps, then a third pass with Escape held.
  EXPECT_EQ(Play({kRight, kRight}).status, kOneLevelAbandoned);
  EXPECT_EQ(h.fake().passes, 3);

  // The pass count is reset so that the window closes in this second game's second pass.
  h.fake().passes = 0;
  h.fake().onYield = [this] {
    if (h.fake().passes == 2) GameWindowClosedByUser();
  };
  EXPECT_EQ(Play({kRight, kRight, kRight, kRight, kRight}).status, kOneLevelAbandoned);
}

// The box callback rewrites the file with the exit at column 4. Reaching that exit with three more
// Rights proves the restart read the file again. The first Right puts the player into the water,
// and the 100 no-key passes after it drown him.
TEST_F(OneLevelGameTest, ADeathRestartsTheLevelFromItsFileAndTheGameGoesOn) {
  level.Map({"#######", "#P~..X#", "#######"});
  level.Write(levelFile);
  h.fake().onMessageBox = [this](const RecordedBox&) { level.Map({"#######", "#P..X.#", "#######"}).Write(levelFile); };
  // Drowning takes the 100 energy in 100 passes in the water.
  std::vector<KeySet> keys = {kRight};
  keys.resize(101, kNoKeys);
  keys.insert(keys.end(), {kRight, kRight, kRight});
  OneLevelGameEnd end = Play(keys);
  EXPECT_EQ(end.status, kOneLevelReached) << end.message;
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "Drowning");
  EXPECT_EQ(World().Score, -5000);
  EXPECT_EQ(levelsShown, 1 << 1);
}

// The scripts path also holds a backslash and "$HOME", taken literally. For each case, the
// expected status and score come from the script in that folder, not from the program's own script
// 7.
TEST_F(OneLevelGameTest, ScriptsComeFromTheGivenFolderAndALevelJumpLeavesTheLevel) {
  const std::string scripts = folder + "/scripts\\of $HOME";
  struct Case {
    const char* script;
    int status;
    int16_t score;
  };
  const Case cases[] = {
      {"2\r\nSET_V 40\r\nPOINT\r\n", kOneLevelAbandoned, 40},         // the folder's own script ran
      {"3\r\nSET_V 9\r\nLEVEL\r\nPOINT\r\n", kOneLevelReached, 0},     // a jump away ends the game at once
      {"3\r\nSET_V 1\r\nLEVEL\r\nPOINT\r\n", kOneLevelAbandoned, 1},   // level 1 is this level: it restarts
  };
  level.Write(levelFile);
  for (const Case& c : cases) {
    WriteScriptIn(scripts, c.script);
    h.fake().passes = 0;
    // The fourth entry holds no keys, and Escape follows it if the game is still running.
    OneLevelGameEnd end = Play({kRight, kRight, kRight, kNoKeys}, scripts);
    EXPECT_EQ(end.status, c.status) << c.script << end.message;
    EXPECT_EQ(World().Score, c.score) << c.script;
  }
  EXPECT_EQ(levelsShown, 1 << 1);
}

// Each case prepares the path differently: absent, a folder, plain text, a good level cut after
// 900 bytes and closed with a quote, or a good level naming a missing tileset. The message must
// begin "cannot play <path>: " and contain the reason, with no window opened and no completion
// screen.
TEST_F(OneLevelGameTest, AFileThatCannotBePlayedEndsWithStatusOneAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}, "there is no such file"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); }, "it is a folder"},
      {"not a level", [](const std::string& path) { WriteFile(path, "tiles\n#P.X#\n"); }, "not quoted"},
      {"cut short", [this](const std::string& path) { WriteFile(path, level.Bytes().substr(0, 900) + "\""); },
       "too few fields"},
      {"no such tileset",
       [this](const std::string& path) {
         // A copy, so the fixture's level keeps its tileset for the other cases.
         LevelBuilder bad = level;
         bad.tileset = "nowhere";
         bad.Write(path);
       },
       "nowhere"},
  };
  for (const Case& c : cases) {
    // remove_all, because the folder case leaves a directory at the path for the next case.
    std::filesystem::remove_all(levelFile);
    c.make(levelFile);
    OneLevelGameEnd end = Play({kRight});
    EXPECT_EQ(end.status, kOneLevelNotPlayable) << c.name;
    EXPECT_NE(end.message.find("cannot play " + levelFile + ": "), std::string::npos) << c.name << ": " << end.message;
    EXPECT_NE(end.message.find(c.why), std::string::npos) << c.name << ": " << end.message;
    EXPECT_EQ(h.fake().completions, 0) << c.name;
    EXPECT_FALSE(World().GameWindowLoaded) << c.name;
  }
}

// The scripts folder is checked before any window opens. OneLevelFileFault, given the same two
// paths, returns exactly the message the game ends with.
TEST_F(OneLevelGameTest, AScriptsFolderThatIsNotThereEndsWithStatusOneAndSaysWhy) {
  // A mistyped folder would leave every trigger of the level without its
  // script and the author wondering why.
  level.Write(levelFile);
  const std::string plainFile = folder + "/notes.txt";
  WriteFile(plainFile, "not a folder");
  const struct {
    std::string dir;
    const char* why;
  } cases[] = {{folder + "/scirpts", "there is no such folder"}, {plainFile, "it is not a folder"}};
  for (const auto& c : cases) {
    OneLevelGameEnd end = Play({kRight}, c.dir);
    EXPECT_EQ(end.status, kOneLevelNotPlayable) << c.dir;
    EXPECT_EQ(end.message, "cannot use the scripts folder " + c.dir + ": " + c.why);
    EXPECT_EQ(OneLevelFileFault(levelFile, c.dir), end.message);
    EXPECT_FALSE(World().GameWindowLoaded) << c.dir;
  }
}

// The box callback deletes the file when the drowning is shown, so the restart after it cannot
// load the level. Fewer than 105 passes out of 120 keys means the game stopped there instead of
// playing on.
TEST_F(OneLevelGameTest, AFileThatGoesBadBeforeARestartEndsTheGameWithStatusOne) {
  level.Map({"#######", "#P~..X#", "#######"});
  level.Write(levelFile);
  h.fake().onMessageBox = [this](const RecordedBox&) { std::filesystem::remove(levelFile); };
  std::vector<KeySet> keys = {kRight};
  keys.resize(120, kNoKeys);
  OneLevelGameEnd end = Play(keys);
  EXPECT_EQ(end.status, kOneLevelNotPlayable);
  EXPECT_NE(end.message.find(levelFile), std::string::npos) << end.message;
  EXPECT_LT(h.fake().passes, 105) << "the game stops at the failed restart";
  EXPECT_EQ(h.fake().completions, 0);
}

}  // namespace
}  // namespace orch::test
