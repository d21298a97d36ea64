// Malformed level files, level scripts and numbers, each fed to the reader
// that meets it in play, with the outcome the game gives it; and after every
// case nothing outside the program's folders has changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bad_input.h"
#include "frontend/profiles.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "scripts/script_report.h"
#include "support/level_builder.h"

namespace orch::test {
namespace {
namespace fs = std::filesystem;

// A small walled level whose player starts at (2, 2).
LevelBuilder PlainLevel() {
  LevelBuilder level;
  level.Map({"#####", "#...#", "#.P.#", "#...#", "#####"});
  return level;
}

std::string LevelPath(const BadInput& t, int number) { return t.h.levelDir() + "/" + std::to_string(number) + ".Orl"; }

// A level file of the given fields, each ended by a CR, in its quotes.
std::string LevelBytes(const std::vector<std::string>& fields) {
  std::string bytes = "\"";
  for (const std::string& field : fields) bytes += field + "\r";
  return bytes + "\"\r\n";
}

// The level's bytes with link (0, 0) as text (the first field of the link
// layer: tile codes could move on with the animation before the test sees them).
std::string WithFirstLink(const LevelBuilder& level, const std::string& text) {
  std::vector<std::string> fields = level.Fields();
  fields.at(7 + 40 * 30) = text;
  return LevelBytes(fields);
}

// Writes level 1 with one of its names changed.
void WriteLevelNamed(BadInput& t, std::string LevelBuilder::*name, const std::string& value) {
  LevelBuilder level = PlainLevel();
  level.*name = value;
  t.h.WriteLevel(1, level);
}

// ---------------------------------------------------------------- level files

struct LevelRow {
  const char* name;
  void (*arrange)(BadInput&);  // writes level 1 and whatever lies around it
  bool starts;                 // the game starts; otherwise the completion screen ends it
};

const LevelRow kLevelRows[] = {
    {"WellFormed", [](BadInput& t) { t.h.WriteLevel(1, PlainLevel()); }, true},
    {"MissingFile", [](BadInput&) {}, false},
    {"EmptyFile", [](BadInput& t) { WriteFile(LevelPath(t, 1), ""); }, false},
    {"CutInTheMiddle",
     [](BadInput& t) {
       std::string bytes = PlainLevel().Bytes();
       WriteFile(LevelPath(t, 1), bytes.substr(0, bytes.size() / 2));
     },
     false},
    {"LastSeparatorMissing",
     [](BadInput& t) {
       std::string bytes = PlainLevel().Bytes();
       bytes.erase(bytes.rfind('\r', bytes.size() - 4), 1);
       WriteFile(LevelPath(t, 1), bytes);
     },
     false},
    {"BinaryGarbage", [](BadInput& t) { WriteFile(LevelPath(t, 1), Garbage(8192)); }, false},
    {"GarbageInEveryCell",  // no cell holds a number, so every cell reads as 0
     [](BadInput& t) {
       std::vector<std::string> fields = PlainLevel().Fields();
       std::string garbage = Garbage(6 * fields.size());
       for (size_t i = 7; i < fields.size(); ++i) fields[i] = garbage.substr(6 * i, 6);
       WriteFile(LevelPath(t, 1), LevelBytes(fields));
     },
     true},
    {"CrLfSeparators", [](BadInput& t) { PlainLevel().Write(LevelPath(t, 1), "\r\n"); }, false},
    {"LineFeedSeparators", [](BadInput& t) { PlainLevel().Write(LevelPath(t, 1), "\n"); }, false},
    {"Unreadable",
     [](BadInput& t) {
       t.h.WriteLevel(1, PlainLevel());
       t.MakeUnreadable(LevelPath(t, 1));
     },
     false},
    // A folder opens like a file here and fails only when read: it must end
    // the game like any other failed load, not escape the loader.
    {"FolderInPlaceOfTheFile", [](BadInput& t) { fs::create_directories(LevelPath(t, 1)); }, false},
    // Names that climb out of gfx find a bitmap that would load there.
    {"TilesetClimbsOut",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.bmp", BitmapBytes(t.h));
       WriteLevelNamed(t, &LevelBuilder::tileset, "../../bait");
     },
     false},
    {"TilesetClimbsOutWithBackslashes",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.bmp", BitmapBytes(t.h));
       WriteLevelNamed(t, &LevelBuilder::tileset, "..\\..\\bait");
     },
     false},
    {"TilesetByFullPath",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.bmp", BitmapBytes(t.h));
       WriteLevelNamed(t, &LevelBuilder::tileset, (t.Beside() / "bait").string());
     },
     false},
    {"FontClimbsOut",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait_font.bmp", BitmapBytes(t.h));
       WriteLevelNamed(t, &LevelBuilder::font, "../../bait");
     },
     false},
    {"TilesetNameTooLongForTheDisk",
     [](BadInput& t) { WriteLevelNamed(t, &LevelBuilder::tileset, std::string(5000, 't')); }, false},
    // Music that cannot be found leaves the level silent; it never ends it.
    {"MusicClimbsOut",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.mid", "MThd");
       WriteLevelNamed(t, &LevelBuilder::music, "../../bait");
     },
     true},
    {"MusicByFullPath",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.mid", "MThd");
       WriteLevelNamed(t, &LevelBuilder::music, (t.Beside() / "bait").string());
     },
     true},
};

class LevelFileTest : public BadInput, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(LevelFileTest, StartsOrEndsInTheCompletionScreen) {
  const LevelRow& row = GetParam();
  row.arrange(*this);
  Seal();

  const PassResult start = h.Start();
  EXPECT_EQ(start, row.starts ? Outcome::kGoesOn : Outcome::kCompletionScreen);
  const bool started = start == Outcome::kGoesOn;
  EXPECT_EQ(h.completed(), !row.starts);
  if (started) {
    EXPECT_EQ(h.Pass(), Outcome::kGoesOn);
    EXPECT_TRUE(w.TilesetSurface && w.FontSurface);
  }
  // The music control is only ever given a file of the program's midi folder.
  for (const std::string& entry : h.fake().musicLog) {
    if (entry.rfind("file:", 0) != 0 || entry == "file:") continue;
    EXPECT_TRUE(PathInside(entry.substr(5), h.programDir() + "/midi")) << entry;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelFileTest, ::testing::ValuesIn(kLevelRows),
                         [](const auto& info) { return std::string(info.param.name); });

// -------------------------------------------------------------- level scripts

struct ScriptRow {
  const char* name;
  void (*arrange)(BadInput&);  // writes script 1 and whatever lies around it
  int reports;                 // scripting error reports shown
  bool cleared;                // the run ended normally and cleared its trigger
  int16_t x;                   // X afterwards (0 before): which lines ran
};

void WriteScript1(BadInput& t, const std::string& bytes) { t.h.WriteScript(1, bytes); }
std::string ScriptPath(const BadInput& t) { return t.h.programDir() + "/scripts/1.ORS"; }

const ScriptRow kScriptRows[] = {
    {"WellFormed", [](BadInput& t) { WriteScript1(t, "2\r\nSET_X 7\r\nP_SND \\sound\\click.wav\r\n"); }, 0, true, 7},
    {"MissingFile", [](BadInput&) {}, 0, false, 0},
    {"EmptyFile", [](BadInput& t) { WriteScript1(t, ""); }, 0, false, 0},
    {"CutAfterItsFirstCommand", [](BadInput& t) { WriteScript1(t, "3\r\nSET_X 7\r\n"); }, 0, false, 7},
    {"BinaryGarbage", [](BadInput& t) { WriteScript1(t, Garbage(4096)); }, 0, false, 0},
    {"GarbageLines",  // a command word of garbage does nothing; a short line is reported
     [](BadInput& t) { WriteScript1(t, "3\r\n" + Garbage(40) + "\r\n\x01\xFF\r\nSET_X 7\r\n"); }, 1, true, 7},
    {"LineFeedLineEnds", [](BadInput& t) { WriteScript1(t, "2\nSET_X 7\nSET_Y 1\n"); }, 0, false, 0},
    {"LoneCarriageReturns", [](BadInput& t) { WriteScript1(t, "2\rSET_X 7\rSET_Y 1"); }, 0, true, 7},
    {"CountBeyondTheFile", [](BadInput& t) { WriteScript1(t, "99999999999999999999\r\nSET_X 7\r\n"); }, 0, false, 7},
    {"CountBeyondADouble", [](BadInput& t) { WriteScript1(t, "1E999\r\nSET_X 7\r\n"); }, 0, false, 0},
    {"HexCountBeyondADouble",
     [](BadInput& t) { WriteScript1(t, "&H" + std::string(300, 'F') + "\r\nSET_X 7\r\n"); }, 0, false, 0},
    {"Unreadable",
     [](BadInput& t) {
       WriteScript1(t, "1\r\nSET_X 7\r\n");
       t.MakeUnreadable(ScriptPath(t));
     },
     0, false, 0},
    {"FolderInPlaceOfTheFile", [](BadInput& t) { fs::create_directories(ScriptPath(t)); }, 0, false, 0},
    {"SoundsThatClimbOut",
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.wav", "RIFF");
       WriteScript1(t, "3\r\nP_SND ..\\..\\bait.wav\r\nP_SND ../../bait.wav\r\nP_SND \\sound\\..\\..\\..\\bait.wav\r\n");
     },
     3, true, 0},
    {"SoundByFullPath",  // taken below the program folder like any other piece
     [](BadInput& t) {
       WriteFile(t.Beside() / "bait.wav", "RIFF");
       WriteScript1(t, "1\r\nP_SND " + (t.Beside() / "bait.wav").string() + "\r\n");
     },
     0, true, 0},
};

class ScriptFileTest : public BadInput, public ::testing::WithParamInterface<ScriptRow> {
 protected:
  // Starts on a level whose player stands on trigger 1, with the trigger
  // held back for the first pass (a failing first pass ends the start).
  void StartOnTheTrigger() {
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
    w.ScriptMap(2, 2) = 0;
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
    w.ScriptMap(2, 2) = 1;
  }
};

TEST_P(ScriptFileTest, RunsReportsOrStopsQuietly) {
  const ScriptRow& row = GetParam();
  row.arrange(*this);
  h.WriteLevel(1, PlainLevel().Script(2, 2, 1));
  Seal();
  StartOnTheTrigger();

  EXPECT_EQ(h.Pass(), Outcome::kGoesOn);  // whatever the script, the pass goes on
  EXPECT_EQ(static_cast<int>(h.fake().boxes.size()), row.reports);
  for (const RecordedBox& box : h.fake().boxes) {
    EXPECT_EQ(box.title, kScriptErrorTitle);
    EXPECT_EQ(box.icon, BoxIcon::Critical);
  }
  EXPECT_EQ(w.ScriptMap(2, 2), row.cleared ? 0 : 1);
  EXPECT_EQ(w.Script.X, row.x);
  // Every effect asked for lies in the program folder.
  for (const std::string& effect : h.fake().effects) EXPECT_TRUE(PathInside(effect, h.programDir())) << effect;
}

INSTANTIATE_TEST_SUITE_P(Rows, ScriptFileTest, ::testing::ValuesIn(kScriptRows),
                         [](const auto& info) { return std::string(info.param.name); });

// -------------------------------------------------- numbers, through every reader

struct NumberRow {
  const char* name;
  std::string text;
  std::optional<double> number;  // TextToNumber; none: GameFailure
  std::optional<int16_t> cell;   // as a 16-bit cell or script variable; none: GameFailure
  bool profileTakesIt;           // the whole text as a profile's level
};

const NumberRow kNumberRows[] = {
    {"Empty", "", 0, 0, false},
    {"Garbage", Garbage(16), 0, 0, false},
    {"TrailingText", "12abc", 12, 12, false},
    {"BlanksAround", "  7  ", 7, 7, true},
    {"LineFeedsAndTabs", "\n\t7\n", 7, 7, false},
    {"Largest", "32767", 32767, 32767, true},
    {"HalfBelowTheSmallest", "-32768.5", -32768.5, -32768, true},
    {"HalfAboveTheLargest", "32767.5", 32767.5, std::nullopt, false},
    {"TwentyDigits", "99999999999999999999", 1e20, std::nullopt, false},
    {"FourHundredDigits", std::string(400, '9'), std::nullopt, std::nullopt, false},
    {"ExponentBeyondADouble", "1E999", std::nullopt, std::nullopt, false},
    {"NegativeExponentBeyondADouble", "-1E999", std::nullopt, std::nullopt, false},
    {"ExponentBelowADouble", "1E-999", 0, 0, true},
    {"HexBeyond16Bits", "&HFFFF", 65535, std::nullopt, false},
    {"HexBeyondADouble", "&H" + std::string(300, 'F'), std::nullopt, std::nullopt, false},
    {"OctalBeyondADouble", "&O" + std::string(400, '7'), std::nullopt, std::nullopt, false},
};

class NumberTextTest : public BadInput, public ::testing::WithParamInterface<NumberRow> {};

// The same text as a level cell, a script argument and a profile field.
TEST_P(NumberTextTest, EveryReaderGivesTheNumberOrItsFailure) {
  const NumberRow& row = GetParam();
  if (row.number) {
    EXPECT_DOUBLE_EQ(TextToNumber(row.text), *row.number);
  } else {
    EXPECT_THROW(TextToNumber(row.text), GameFailure);
  }
  if (row.cell) {
    EXPECT_EQ(ToInt16(TextToNumber(row.text)), *row.cell);
  } else {
    EXPECT_THROW(ToInt16(TextToNumber(row.text)), GameFailure);
  }

  // Script 1 sets X from the text, then jumps to level 2, whose first link
  // holds the text.
  h.WriteLevel(1, PlainLevel().Script(2, 2, 1));
  h.WriteScript(1, "3\r\nSET_X " + row.text + "\r\nSET_V 2\r\nLEVEL\r\n");
  WriteFile(LevelPath(*this, 2), WithFirstLink(PlainLevel(), row.text));
  WriteFile(h.programDir() + "/profiles/n.SAV", "\"h\rNum\r" + row.text + "\r5\r6\r\"\r\n");
  Seal();
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);

  h.Pass();
  ASSERT_EQ(h.fake().boxes.size(), row.cell ? 0u : 1u);
  if (!row.cell) {
    EXPECT_EQ(h.fake().boxes[0].title, kScriptErrorTitle);
  }
  EXPECT_EQ(w.Script.X, row.cell.value_or(0));
  EXPECT_EQ(h.completed(), !row.cell);  // level 2 cannot be loaded
  if (row.cell) {
    EXPECT_EQ(w.LevelNumber, 2);
    EXPECT_EQ(w.LinkMap(0, 0), *row.cell);
  }

  h.fake().boxes.clear();
  EXPECT_EQ(LoadProfile("n"), row.profileTakesIt);
  if (row.profileTakesIt) {
    EXPECT_EQ(w.ProfileLevel, *row.cell);
  } else {
    ASSERT_EQ(h.fake().boxes.size(), 1u);
    EXPECT_EQ(h.fake().boxes[0].text, kProfileLoadPrompt);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberTextTest, ::testing::ValuesIn(kNumberRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orch::test
