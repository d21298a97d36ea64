// The shipped level set: each level loads with the game's own loader, its
// source survives a round trip through the compiler, its recorded solution
// reaches the exit without a death, and together the levels use every tile
// role and every script command.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "game/numbers.h"
#include "game/world_state.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_source.h"
#include "levels/script_lines.h"
#include "shipped_set.h"
#include "support/harness.h"

namespace orch::levels::test {
namespace {

// Fixture that loads the level sources once per suite. Every test reads them through set().
class ShippedLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { set_ = new std::vector<ShippedLevel>(LoadShippedSet()); }
  static void TearDownTestSuite() {
    delete set_;
    set_ = nullptr;
  }
  static const std::vector<ShippedLevel>& set() { return *set_; }

  // The levels a script of this level can jump to.
  static std::set<int> JumpTargets(const LevelData& level) {
    // Scans every script of the level. Each LEVEL command records the value of the last SET_V
    // before it in the same script. v starts at 0 for each script, so a LEVEL with no SET_V before
    // it records 0. substr(5) skips the five characters of "SET_V".
    std::set<int> targets;
    for (const auto& [n, lines] : level.scripts) {
      int v = 0;
      for (const std::string& line : lines) {
        if (CommandWordOf(line) == "SET_V") v = ToInt16(TextToNumber(line.substr(5)));
        if (CommandWordOf(line) == "LEVEL") targets.insert(v);
      }
    }
    return targets;
  }

  static std::vector<ShippedLevel>* set_;
};

std::vector<ShippedLevel>* ShippedLevels::set_ = nullptr;

TEST_F(ShippedLevels, AreNumberedFromOneWithoutGapsAndEachHasASolution) {
  // At least 15 levels must ship.
  ASSERT_GE(set().size(), 15u);
  for (size_t i = 0; i < set().size(); ++i) {
    // Index i must hold level i + 1, so the set runs in order from 1 with no gap or duplicate.
    EXPECT_EQ(set()[i].number, static_cast<int>(i) + 1) << set()[i].name;
    EXPECT_TRUE(set()[i].hasSolution) << set()[i].name << " has no .solution beside it";
    EXPECT_FALSE(set()[i].data.note.empty()) << set()[i].name << " does not say what it teaches";
  }
}

TEST_F(ShippedLevels, SourcesAreInTheCompilersOwnFormAndSurviveARoundTrip) {
  for (const ShippedLevel& level : set()) {
    SCOPED_TRACE(level.name);
    // Encodes the level to file bytes and parses it back, does the same for each of its scripts,
    // then writes the result out as source. The output must match the shipped text byte for byte.
    LevelData back = ParseLevelFile(LevelFileBytes(level.data));
    for (const auto& [n, lines] : level.data.scripts) back.scripts[n] = ParseScriptFile(ScriptFileBytes(lines));
    EXPECT_EQ(WriteLevelSource(back), level.sourceText) << "run \"orch-levelc format\" on the source";
  }
}

TEST_F(ShippedLevels, HudLinesUseOnlyCharactersTheFontDraws) {
  for (const ShippedLevel& level : set()) {
    for (const std::string& text : {level.data.text1, level.data.text2}) {
      EXPECT_LE(text.size(), 40u) << level.name;
      // Each HUD line is at most 40 characters, and each character must be one the font draws and
      // not a lower-case letter.
      for (char c : text) EXPECT_TRUE(HudDrawsChar(c) && !(c >= 'a' && c <= 'z')) << level.name << ": " << text;
    }
  }
}

TEST_F(ShippedLevels, LoadWithTheGamesLoader) {
  for (const ShippedLevel& level : set()) {
    SCOPED_TRACE(level.name);
    orch::test::Harness h;
    // The pictures go into the program directory before start, so the loader finds the tileset and
    // font that the level names.
    InstallLevelPictures(h.programDir(), level.data);
    orch::test::WriteFile(h.levelDir() + "/" + std::to_string(level.number) + ".Orl", LevelFileBytes(level.data));
    ASSERT_EQ(h.Start(static_cast<int16_t>(level.number)), orch::test::Outcome::kGoesOn);
    const WorldState& w = h.world();
    EXPECT_EQ(w.LevelText1, level.data.text1);
    EXPECT_EQ(w.LevelText2, level.data.text2);
    EXPECT_EQ(w.MidiName, level.data.music);
    // Mismatches of all three maps are summed rather than asserted per cell, so a wrong level
    // gives one count instead of a failure for each cell.
    int mismatches = 0;
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        mismatches += w.TileMap(x, y) != level.data.tiles[x][y];
        mismatches += w.LinkMap(x, y) != level.data.links[x][y];
        mismatches += w.ScriptMap(x, y) != level.data.triggers[x][y];
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST_F(ShippedLevels, EverySolutionReachesTheExitWithoutADeath) {
  // Takes the last number from the back of the set, which relies on the set being in order from 1,
  // as the numbering test checks.
  const int last = set().back().number;
  for (const ShippedLevel& level : set()) {
    if (!level.hasSolution) continue;
    SCOPED_TRACE(level.name);
    ReplayResult r = Replay(set(), level.number, level.solution);
    ASSERT_TRUE(r.finished) << r.failure;
    // The last level must end the game. Any other level must lead to the next level or to a level
    // its scripts jump to.
    if (level.number == last) {
      EXPECT_TRUE(r.completion) << "the last level ends the game";
    } else {
      std::set<int> allowed = JumpTargets(level.data);
      allowed.insert(level.number + 1);
      EXPECT_TRUE(allowed.count(r.reachedLevel)) << "reached level " << r.reachedLevel;
    }
  }
}

TEST_F(ShippedLevels, OneGamePlaysThroughEveryLevelToTheCompletionScreen) {
  // Each solution up to the pass that leaves its level, one after another,
  // in a single game from level 1: what a player who never dies would do.
  // The drones carry their state from level to level and the random source
  // is not seeded again, so this is more than the replays one by one.
  std::vector<orch::test::KeySet> keys;
  for (const ShippedLevel& level : set()) {
    ReplayResult r = Replay(set(), level.number, level.solution);
    ASSERT_TRUE(r.finished) << level.name << ": " << r.failure;
    // Only the passes up to the one that leaves the level are kept, so the next level's keys begin
    // on its first pass.
    for (int i = 0; i < r.passes; ++i) {
      uint8_t k = level.solution.passes[static_cast<size_t>(i)];
      // Maps the solution's key bits one by one to the harness KeySet flags.
      keys.push_back(static_cast<orch::test::KeySet>(((k & kKeyLeft) ? orch::test::kLeft : 0) |
                                                     ((k & kKeyUp) ? orch::test::kUp : 0) |
                                                     ((k & kKeyRight) ? orch::test::kRight : 0) |
                                                     ((k & kKeyDown) ? orch::test::kDown : 0)));
    }
  }
  orch::test::Harness h;
  for (const ShippedLevel& level : set()) {
    InstallLevelPictures(h.programDir(), level.data);
    orch::test::WriteFile(h.levelDir() + "/" + std::to_string(level.number) + ".Orl", LevelFileBytes(level.data));
    // Scripts are written here as well as levels, since the played-through game runs them.
    for (const auto& [n, lines] : level.data.scripts) h.WriteScript(n, ScriptFileBytes(lines));
  }
  // Only the first level's seed is forced; later levels go on with the same random stream.
  h.fake().forcedSeed = set().front().solution.seed;
  h.PlayScripted(keys);
  for (const auto& box : h.fake().boxes) {
    // Any message box with a death title fails the run, even if the game still completes.
    EXPECT_FALSE(IsDeathTitle(box.title)) << box.title << " on level " << h.world().LevelNumber;
  }
  EXPECT_TRUE(h.completed()) << "the game stopped on level " << h.world().LevelNumber;
  // The game must complete exactly once and with a positive score.
  EXPECT_EQ(h.fake().completions, 1);
  EXPECT_GT(h.fake().completionScore, 0);
}

TEST_F(ShippedLevels, ALevelChangedUnderItsSolutionFailsTheReplay) {
  // The first level with a key, without it: the door stays shut and the
  // solution stalls.
  std::vector<ShippedLevel> changed = set();
  const auto hasKey = [](const ShippedLevel& l) {
    for (const auto& column : l.data.tiles) {
      for (int16_t code : column) {
        // 58 is the key code in kRoles.
        if (code == 58) return true;
      }
    }
    return false;
  };
  const auto keyed = std::find_if(changed.begin(), changed.end(), hasKey);
  ASSERT_NE(keyed, changed.end()) << "no shipped level has a key";
  ShippedLevel& level = *keyed;
  for (auto& column : level.data.tiles) {
    for (int16_t& code : column) {
      // Each key becomes floor, code 0, so the door it opened stays shut.
      if (code == 58) code = 0;
    }
  }
  ReplayResult r = Replay(changed, level.number, level.solution);
  EXPECT_FALSE(r.finished);
  // The failure must be the stall, not some other fault, so the test shows the replay notices the
  // change.
  EXPECT_NE(r.failure.find("still on the level"), std::string::npos) << r.failure;
}

// The rows of the tile table: each a range of codes with one role.
struct Role {
  // Role name, used only in the failure message.
  const char* name;
  // First and last are inclusive codes of the role.
  int first;
  int last;
};

// The ranges run from 0 to 80 with no gap or overlap; any code outside them counts as scenery
// further down.
const Role kRoles[] = {
    {"floor", 0, 0},           {"wall", 1, 1},
    {"water", 2, 2},           {"animated floor", 3, 7},
    {"exit", 8, 12},           {"5-point item", 13, 13},
    {"vanishing 5", 14, 17},   {"10-point item", 18, 18},
    {"vanishing 10", 19, 22},  {"20-point item", 23, 23},
    {"vanishing 20", 24, 27},  {"25-point item", 28, 28},
    {"vanishing 25", 29, 32},  {"energy item", 33, 33},
    {"vanishing energy", 34, 37}, {"brake item", 38, 38},
    {"vanishing brake", 39, 42},  {"speed item", 43, 43},
    {"vanishing speed", 44, 47},  {"closed door", 48, 48},
    {"opening door", 49, 56},  {"open door", 57, 57},
    {"key", 58, 58},           {"crusher starting up", 59, 66},
    {"crusher starting, last frame", 67, 67}, {"crusher closed", 68, 76},
    {"crusher open", 77, 77},  {"chaser start", 78, 78},
    {"vertical patroller start", 79, 79}, {"horizontal patroller start", 80, 80},
};

TEST_F(ShippedLevels, TheCompiledSetUsesEveryTileRoleAndScriptCommand) {
  namespace fs = std::filesystem;
  // Reads the compiled output in the build's program directory, not the sources.
  const std::string programDir = ORCH_PROGRAM_DIR;
  std::set<int> codes;  // codes that come into play in some level
  std::set<std::string> commands;
  bool scenery = false;
  int levels = 0;
  for (const auto& entry : fs::directory_iterator(programDir + "/levels")) {
    if (entry.path().extension() != ".Orl") continue;
    ++levels;
    LevelData level = ParseLevelFile(ReadWholeFile(entry.path().string()));
    std::set<int> here;
    bool doorsOpen = false;
    for (const auto& column : level.tiles) here.insert(column.begin(), column.end());
    std::set<int> triggers;
    for (const auto& column : level.triggers) triggers.insert(column.begin(), column.end());
    // Trigger numbers below 1 name no script. Each script number is read once per level, however
    // many cells use it.
    for (int n : triggers) {
      if (n < 1) continue;
      std::vector<std::string> lines = ParseScriptFile(ReadWholeFile(programDir + "/scripts/" + std::to_string(n) + ".ORS"));
      int v = 0;
      for (const std::string& line : lines) {
        std::string word = CommandWordOf(line);
        commands.insert(word);
        if (word == "SET_V") v = ToInt16(TextToNumber(line.substr(5)));
        // C_BLK places the code last given by SET_V, so that code counts as used by this level.
        if (word == "C_BLK") here.insert(v);
        if (word == "O_DOR") doorsOpen = true;
      }
    }
    // Doors can open if some script opens them or the level has a key.
    doorsOpen = doorsOpen || here.count(58);
    // What play turns the codes into: collected items vanish, doors that a
    // key or a script opens run through their frames, crushers cycle.
    std::set<int> inPlay = here;
    for (int c : here) {
      // Each item code has four vanishing codes after it: 18 adds 19 to 22, which matches the
      // "vanishing 10" row of kRoles.
      if (c == 13 || c == 18 || c == 23 || c == 28 || c == 33 || c == 38 || c == 43) {
        for (int k = 1; k <= 4; ++k) inPlay.insert(c + k);
      }
      // A closed door adds its opening and open frames, 49 to 57, only when something can open it.
      if (c == 48 && doorsOpen) {
        for (int k = 49; k <= 57; ++k) inPlay.insert(k);
      }
      if (c >= 59 && c <= 77) {
        // A crusher starting up runs on into the cycle 68..77.
        for (int k = c; k <= 77; ++k) inPlay.insert(k);
        for (int k = 68; k <= 77; ++k) inPlay.insert(k);
      }
    }
    for (int c : inPlay) {
      // Any code outside 0 to 80 is scenery.
      if (c < 0 || c > 80) scenery = true;
    }
    codes.insert(inPlay.begin(), inPlay.end());
  }
  // Fewer than 15 compiled levels means the build output is missing.
  ASSERT_GE(levels, 15) << "build the orch_levels target first";
  for (const Role& role : kRoles) {
    bool used = false;
    // A role counts as used if any code in its range comes into play in any level.
    for (int c = role.first; c <= role.last; ++c) used = used || codes.count(c);
    EXPECT_TRUE(used) << "no level uses the role: " << role.name;
  }
  EXPECT_TRUE(scenery) << "no level uses scenery";
  // Every command word the script language has must appear in some shipped script.
  for (const std::string& word : ScriptCommandWords()) EXPECT_TRUE(commands.count(word)) << "no script uses " << word;
}

}  // namespace
}  // namespace orch::levels::test
