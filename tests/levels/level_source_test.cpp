// The level source format, the compiled level and script files, and the
// all-or-nothing writer of the level tools.
#include <gtest/gtest.h>

#include <filesystem>

#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_source.h"
#include "support/level_builder.h"

namespace orch::levels {
namespace {

// A level that uses every corner of the format: notes, a custom tile code,
// negative values, links and triggers beyond the built-in characters, and a
// script.
LevelData RichLevel() {
  LevelData level;
  // The doubled and trailing blanks must survive every round trip below, so no reader or writer
  // may trim a text.
  level.note = "Teaches doors:  two blanks, trailing blank ";
  level.text1 = "THE GATE";
  level.text2 = "";
  level.tileset = "garden";
  level.music = "tune2";
  level.note2 = "x";
  level.font = "amber";
  // Code 1 along the top and bottom rows and the single cells below give the tile layer several
  // values to key.
  for (int x = 0; x < kColumns; ++x) {
    level.tiles[x][0] = level.tiles[x][kRows - 1] = 1;
  }
  level.tiles[1][1] = 5;
  level.tiles[38][28] = 8;
  // The -3 on the next line checks that a negative code keeps its sign through the source.
  level.tiles[5][5] = 81;
  level.tiles[6][5] = -3;
  level.tiles[7][5] = 14;
  level.links[3][3] = 7;
  level.links[4][3] = 300;
  level.triggers[2][2] = 12;
  level.triggers[3][2] = -1;
  // Script lines come back exactly as written, lower case included, since the parsed scripts are
  // compared with these strings.
  level.scripts[12] = {"SET_S HELLO", "S_MSG WELCOME.", "set_x 3"};
  return level;
}

void ExpectSame(const LevelData& a, const LevelData& b) {
  EXPECT_EQ(a.note, b.note);
  EXPECT_EQ(a.text1, b.text1);
  EXPECT_EQ(a.text2, b.text2);
  EXPECT_EQ(a.tileset, b.tileset);
  EXPECT_EQ(a.music, b.music);
  EXPECT_EQ(a.note2, b.note2);
  EXPECT_EQ(a.font, b.font);
  EXPECT_EQ(a.tiles, b.tiles);
  EXPECT_EQ(a.links, b.links);
  EXPECT_EQ(a.triggers, b.triggers);
  EXPECT_EQ(a.scripts, b.scripts);
}

TEST(LevelSource, CompileThenDecompileGivesTheSameSource) {
  const std::string source = WriteLevelSource(RichLevel());
  // The full compile path: source to level data, to the game's bytes, and back into level data.
  LevelData compiled = ParseLevelFile(LevelFileBytes(ParseLevelSource(source)));
  compiled.scripts = RichLevel().scripts;  // scripts travel in their own files
  EXPECT_EQ(WriteLevelSource(compiled), source);
  // And the other way: the written text parses back to every field of the level it came from.
  ExpectSame(ParseLevelSource(source), RichLevel());
}

TEST(LevelSource, DecompileThenCompileGivesTheSameBytes) {
  // A level written by the tests' own writer, with values the built-in
  // legend lacks in every layer.
  test::LevelBuilder builder;
  builder.Map({"########", "#P.1.2X#", "#~~DK.c#", "#AVZ.HO#"});
  builder.text1 = "Made, elsewhere";
  // -32768 and 32767 are the two ends of the 16-bit range a cell holds.
  builder.Tile(20, 20, 500).Tile(21, 20, -32768).Tile(22, 20, 32767).Link(4, 2, 99).Script(5, 1, 4000);
  const std::string bytes = builder.Bytes();
  LevelData level = ParseLevelFile(bytes);
  // Bytes to source and back to bytes must match exactly.
  EXPECT_EQ(LevelFileBytes(ParseLevelSource(WriteLevelSource(level))), bytes);
}

TEST(LevelSource, ManyDistinctValuesAreDrawnTwoCharactersPerCell) {
  LevelData level = RichLevel();
  for (int x = 0; x < kColumns; ++x) {
    // Each cell of the first five rows gets its own code, 100 + 5 x + y: from 100 at (0, 0) to 299
    // at (39, 4), 200 values in all.
    for (int y = 0; y < 5; ++y) level.tiles[x][y] = static_cast<int16_t>(100 + x * 5 + y);
  }
  const std::string source = WriteLevelSource(level);
  // That many values are expected to make the writer switch to two characters per cell, announced
  // by a "tiles 2" line.
  EXPECT_NE(source.find("\ntiles 2\n"), std::string::npos);
  ExpectSame(ParseLevelSource(source), level);
}

TEST(LevelSource, FileMatchesTheGameLayout) {
  LevelData level = RichLevel();
  const std::string bytes = LevelFileBytes(level);
  ASSERT_EQ(bytes.front(), '"');
  ASSERT_EQ(bytes.substr(bytes.size() - 3), "\"\r\n");
  // Each field ends in CR and the closing CR LF adds one more; that LF is the only one in the
  // file.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), kFieldCount + 1);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1);
  // Column by column: field 8 + 30 x + y holds tile (x, y).
  std::vector<std::string> fields;
  size_t pos = 1;
  for (int f = 0; f < kFieldCount; ++f) {
    size_t cr = bytes.find('\r', pos);
    fields.push_back(bytes.substr(pos, cr - pos));
    pos = cr + 1;
  }
  EXPECT_EQ(fields[0], level.note);
  EXPECT_EQ(fields[3], "garden");
  EXPECT_EQ(fields[6], "amber");
  // Index 7 + 30 x + y is field 8 + 30 x + y counted from zero: tile (5, 5) is at 7 + 150 + 5 =
  // 162.
  EXPECT_EQ(fields[7 + 30 * 5 + 5], "81");
  EXPECT_EQ(fields[7 + 30 * 38 + 28], "8");
  // Links follow the 1200 tile fields (40 columns of 30 rows): link (4, 3) is at 7 + 1200 + 123 =
  // 1330.
  EXPECT_EQ(fields[7 + 1200 + 30 * 4 + 3], "300");
  // Triggers follow 1200 link fields: trigger (2, 2) is at 7 + 2400 + 62 = 2469.
  EXPECT_EQ(fields[7 + 2400 + 30 * 2 + 2], "12");
}

// A source that must be refused, the 1-based line and column it must report, and part of the
// message.
struct BadSource {
  const char* what;
  std::string text;
  int line;
  int column;
  const char* message;
};

// Each row is 40 cells plus a newline, 41 characters; the second row is all P.
std::string Grid(char fill = '.') {
  std::string rows;
  for (int y = 0; y < kRows; ++y) rows += std::string(kColumns, y == 1 ? 'P' : fill) + "\n";
  return rows;
}

const std::string kHead = "text1: A\ntext2: B\ntileset: garden\nmusic: tune1\nfont: amber\n";  // lines 1-5

TEST(LevelSource, BadSourcesAreRefusedWithLineAndColumn) {
  std::string longRow = Grid();
  // The first grid row gets 41 cells, so the error names column 41.
  longRow.replace(0, 40, std::string(41, '.'));
  std::string shortRow = Grid();
  shortRow.replace(0, 40, std::string(12, '.'));
  std::string unknownChar = Grid();
  unknownChar[kColumns + 1 + 7] = 'q';
  const BadSource cases[] = {
      {"CR LF line ends", "text1: A\r\n" + kHead.substr(9) + "tiles\n" + Grid(), 1, 9, "carriage return"},
      {"legend value out of range", kHead + "tile % = 40000\ntiles\n" + Grid(), 6, 10, "-32768..32767"},
      {"legend value not a number", kHead + "link a = 1x\ntiles\n" + Grid(), 6, 10, "whole number"},
      {"script value out of range", kHead + "tiles\n" + Grid() + "script 3\nSET_V 40000\nend\n", 38, 7, "-32768"},
      {"unknown command", kHead + "tiles\n" + Grid() + "script 3\nSHOUT HI\nend\n", 38, 1, "unknown command"},
      {"command not in column 1", kHead + "tiles\n" + Grid() + "script 3\n S_MSG HI\nend\n", 38, 1, "unknown"},
      {"short script line", kHead + "tiles\n" + Grid() + "script 3\nPOINT\nC_BL\nend\n", 39, 1, "five characters"},
      {"script without end", kHead + "tiles\n" + Grid() + "script 3\nPOINT\n", 37, 1, "no \"end\""},
      {"row too long", kHead + "tiles\n" + longRow, 7, 41, "longer than 40"},
      {"row too short", kHead + "tiles\n" + shortRow, 7, 13, "has 12 cells"},
      {"no legend entry", kHead + "tiles\n" + unknownChar, 8, 8, "no tile legend entry for \"q\""},
      {"grid cut short", kHead + "tiles\n" + Grid().substr(0, 41 * 10), 17, 1, "ends after 10 rows"},
      {"no tileset", "text1: A\nfont: amber\ntiles\n" + Grid(), 34, 1, "no tileset"},
      {"field given twice", kHead + "text1: C\ntiles\n" + Grid(), 6, 1, "twice"},
      {"name leaving its folder", "tileset: ../x\n" + kHead.substr(0, 9) + "font: a\ntiles\n" + Grid(), 1, 10,
       "must stay inside"},
      {"font leaving its folder", "font: a\\..\\..\\b\n" + kHead.substr(0, 34) + "tiles\n" + Grid(), 1, 7,
       "must stay inside"},
      {"double quote in a text", "text1: SAY \"HI\"\n" + kHead.substr(9) + "tiles\n" + Grid(), 1, 12,
       "double quote"},
      {"key wider than its grid", kHead + "tile ab = 9\ntiles\n" + Grid(), 6, 6, "does not match"},
      {"unknown field", kHead + "colour: red\ntiles\n" + Grid(), 6, 1, "unknown field"},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case must throw SourceError; a case that parses is a failure.
    try {
      ParseLevelSource(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_EQ(e.column(), c.column) << e.what();
      EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(LevelSource, WarnsAboutWhatAPlayerWouldMiss) {
  std::vector<std::string> warnings;
  // Grid().substr(82) drops two 41-character rows, so with the two rows written here the trigger
  // layer keeps 30, with trigger 5 at column 39, row 1.
  ParseLevelSource("text1: lower, case!\ntileset: garden\nfont: amber\ntiles\n" + Grid('.') +
                       "triggers\n" + std::string(40, '.') + "\n" + std::string(39, '.') + "5\n" + Grid().substr(82),
                   &warnings);
  std::string all;
  for (const std::string& w : warnings) all += w + "\n";
  // The comma in text1 is named; the grid has no X; and no script 5 exists for trigger 5.
  EXPECT_NE(all.find("draws ','"), std::string::npos) << all;
  EXPECT_NE(all.find("no exit"), std::string::npos) << all;
  EXPECT_NE(all.find("trigger 5 runs a script this source does not hold"), std::string::npos) << all;
}

// The game finds tilesets, fonts and music in folders below their own, so
// the names may hold such folders.
TEST(LevelSource, NamesMayLieInFoldersBelowTheirOwn) {
  LevelData level = ParseLevelSource("tileset: sets\\dusk\\garden\nfont: fonts/amber\nmusic: old\\tune1\ntiles\n" + Grid());
  EXPECT_EQ(level.tileset, "sets\\dusk\\garden");
  EXPECT_EQ(level.font, "fonts/amber");
  EXPECT_EQ(level.music, "old\\tune1");
}

// The shipped tilesets hold pictures for codes 0 to 84; a cell of any other
// code cannot be drawn, so the compiler names the first cell of each.
TEST(LevelSource, WarnsAboutTileCodesWithoutAPicture) {
  std::string grid = Grid();
  // Row r, column c of the grid is at r × 41 + c, as each row holds 40 cells and a newline.
  auto put = [&grid](int row, int column, char c) { grid[static_cast<size_t>(row * (kColumns + 1) + column)] = c; };
  put(3, 7, '%');  // line 13, column 8
  put(4, 2, '%');  // the same code again: no second warning
  put(5, 0, 'n');  // line 15, column 1
  put(6, 39, 'q');
  std::vector<std::string> warnings;
  ParseLevelSource(kHead + "tile % = 85\ntile n = -2\ntile q = 84\ntiles\n" + grid, &warnings);
  std::vector<std::string> pictures;
  for (const std::string& w : warnings) {
    if (w.find("picture") != std::string::npos) pictures.push_back(w);
  }
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].rfind("line 13, column 8: tile code 85 has no picture", 0), 0u) << pictures[0];
  EXPECT_EQ(pictures[1].rfind("line 15, column 1: tile code -2 has no picture", 0), 0u) << pictures[1];

  std::string wide;  // two characters per cell
  for (int y = 0; y < kRows; ++y) wide += (y == 2 ? ".." + std::string("zz") + std::string(76, '.') : std::string(80, '.')) + "\n";
  warnings.clear();
  ParseLevelSource(kHead + "tile .. = 5\ntile zz = 300\ntiles 2\n" + wide, &warnings);
  std::string all;
  for (const std::string& w : warnings) all += w + "\n";
  EXPECT_NE(all.find("line 11, column 3: tile code 300 has no picture"), std::string::npos) << all;
}

TEST(LevelSource, WarnsWhereATextVariableIsSetToWords) {
  // S and T hold the text of a number; words make the title "0".
  const char* kZero = "does not start with a number";
  const struct {
    std::string line;
    int column;         // 0: no warning
    const char* message;
  } cases[] = {
      {"SET_S THE OLD GARDENER", 7, kZero}, {"set_t  hello", 8, kZero}, {"SET_S", 6, kZero},
      {"SET_S -", 7, kZero},                 {"SET_T .", 7, kZero},      {"SET_S 12", 0, ""},
      {"SET_T -3", 0, ""},                      {"SET_S .5", 0, ""},           {"SET_S &H1F", 0, ""},
      {"SET_T 3 STONES", 0, ""},                {"SET_S 1E999", 7, "too large"}, {"S_MSG WORDS", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> warnings;
    ParseLevelSource(kHead + "tiles\n" + Grid('.').replace(41, 1, "X") + "\nscript 1\n" + c.line + "\nend\n", &warnings);
    std::string found;
    for (const std::string& w : warnings) {
      if (w.find("SET_") != std::string::npos) found += w;
    }
    if (c.column == 0) {
      EXPECT_EQ(found, "");
      continue;
    }
    EXPECT_NE(found.find("line 39, column " + std::to_string(c.column) + ": "), std::string::npos) << found;
    EXPECT_NE(found.find(c.message), std::string::npos) << found;
  }
}

TEST(LevelFile, RefusesWhatTheGameCannotLoad) {
  test::LevelBuilder builder;
  std::string good = builder.Bytes();
  std::string outOfRange = good;
  // The first "0" field after the text "hud" becomes 40000, past 16 bits; the expected message
  // places it at field 8, tile (0, 0).
  outOfRange.replace(outOfRange.find("\r0\r", outOfRange.find("hud")), 3, "\r40000\r");
  // Without the opening quote, cut short, or with a value out of range, a file must be refused
  // with a FileError saying why.
  const std::pair<std::string, const char*> cases[] = {
      {good.substr(1), "double quote"},
      {good.substr(0, good.size() - 5) + "\"", "3606 CR-terminated fields"},
      {outOfRange, "field 8 (tiles, column 0, row 0)"},
  };
  for (const auto& [bytes, message] : cases) {
    try {
      ParseLevelFile(bytes);
      ADD_FAILURE() << "accepted: " << message;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(ScriptFile, CountLineThenCrLfLines) {
  const std::vector<std::string> lines = {"SET_V 48", "C_BLK"};
  EXPECT_EQ(ScriptFileBytes(lines), "2\r\nSET_V 48\r\nC_BLK\r\n");
  // A lone CR or LF also ends a line, and lines past the count are ignored.
  EXPECT_EQ(ParseScriptFile("2\r\nSET_V 48\rC_BLK\nextra line\n"), lines);
  EXPECT_THROW(ParseScriptFile("3\r\nSET_V 48\r\n"), FileError);
}

TEST(FileIo, AFailedWriteLeavesEveryTargetAsItWas) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("orch-levels-io-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  const std::string first = (dir / "1.Orl").string();
  test::WriteFile(first, "old");
  // A plain file named blocker makes blocker/2.ORS unwritable, as its folder is a file.
  test::WriteFile((dir / "blocker").string(), "a file, not a folder");
  EXPECT_THROW(WriteFilesAtomically({{first, "new"}, {(dir / "blocker" / "2.ORS").string(), "x"}}),
               std::runtime_error);
  // Though listed first and writable alone, the first target keeps its old text.
  EXPECT_EQ(ReadWholeFile(first), "old");
  // Only the two files made here remain: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  WriteFilesAtomically({{first, "new"}});
  EXPECT_EQ(ReadWholeFile(first), "new");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace orch::levels
