// Opening and saving: every shipped source and every compiled level comes
// back byte for byte through the editor, a save writes the source, the level
// file and the scripts together, and a level with an error writes nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "editor/level_document.h"
#include "editor/level_io.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_source.h"

namespace orch::editor {
namespace {

namespace fs = std::filesystem;
using levels::ReadWholeFile;

std::vector<fs::path> FilesOf(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// What a save of the document would write at this path, by file name.
std::map<std::string, std::string> Saved(const LevelData& level, const std::string& path) {
  std::map<std::string, std::string> out;
  for (const auto& [file, bytes] : SavedFiles(level, path)) out[fs::path(file).filename().string()] = bytes;
  return out;
}

TEST(LevelIo, EveryShippedSourceComesBackByteForByte) {
  const auto sources = FilesOf(ORCH_LEVEL_SOURCE_DIR, ".level");
  ASSERT_FALSE(sources.empty());
  for (const fs::path& source : sources) {
    LevelDocument doc;
    doc.reset(OpenLevel(source.string()), source.string());
    const auto saved = Saved(doc.level(), source.string());
    EXPECT_EQ(saved.at(source.filename().string()), ReadWholeFile(source.string())) << source.filename();
  }
}

TEST(LevelIo, EveryCompiledLevelAndItsScriptsComeBackByteForByte) {
  const std::string programDir = ORCH_PROGRAM_DIR;
  const auto files = FilesOf(programDir + "/levels", ".Orl");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    LevelDocument doc;
    doc.reset(OpenLevel(file.string()), "");
    const std::string source = SourcePathFor(file.string());
    const auto saved = Saved(doc.level(), source);
    EXPECT_EQ(saved.at(file.filename().string()), ReadWholeFile(file.string())) << file.filename();
    for (const auto& [number, lines] : doc.level().scripts) {
      const std::string name = std::to_string(number) + ".ORS";
      EXPECT_EQ(saved.at(name), ReadWholeFile(programDir + "/scripts/" + name)) << file.filename() << " " << name;
    }
  }
}

TEST(LevelIo, SaveWritesSourceLevelFileAndScriptsThatTheLoaderReadsBack) {
  QTemporaryDir dir;
  LevelData level = NewLevel();
  level.tiles[5][5] = 58;
  level.tiles[9][5] = 48;
  level.links[5][5] = 1;
  level.links[9][5] = 1;
  level.triggers[6][6] = 12;
  level.scripts[12] = {"SET_S 50", "S_MSG A FINE DAY."};
  const std::string path = dir.filePath("my.level").toStdString();
  SaveLevel(level, path);
  const LevelData back = levels::ParseLevelFile(ReadWholeFile(dir.filePath("my.Orl").toStdString()));
  EXPECT_EQ(back.tiles, level.tiles);
  EXPECT_EQ(back.links, level.links);
  EXPECT_EQ(back.triggers, level.triggers);
  EXPECT_EQ(back.text1, level.text1);
  EXPECT_EQ(levels::ParseScriptFile(ReadWholeFile(dir.filePath("scripts/12.ORS").toStdString())),
            level.scripts[12]);
  EXPECT_EQ(OpenLevel(path).scripts, level.scripts);
  // The level file opens with its scripts, from the scripts folder beside it.
  EXPECT_EQ(OpenLevel(dir.filePath("my.Orl").toStdString()).scripts, level.scripts);
}

TEST(LevelIo, ALevelWithAnErrorWritesNothingAndNamesWhere) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("bad.level").toStdString();
  struct Case {
    const char* what;
    std::function<void(LevelData&)> spoil;
    std::string message;
  } cases[] = {
      {"an unknown command",
       [](LevelData& l) { l.scripts[3] = {"SET_V 1", "JUMP!"}; },
       "bad.level: script 3, line 2, column 1: unknown command word \"JUMP!\""},
      {"a number too big",
       [](LevelData& l) { l.scripts[3] = {"SET_X 40000"}; },
       "bad.level: script 3, line 1, column 7: the value \"40000\" lies outside -32768..32767"},
      {"a double quote in a text", [](LevelData& l) { l.text1 = "SAY \"HI\""; },
       "bad.level: field 2 (text1) holds a double quote"},
      {"a line feed in a text", [](LevelData& l) { l.text2 = "A\nB"; }, "bad.level: field 3 (text2) holds a line feed"},
  };
  for (const Case& c : cases) {
    LevelData level = NewLevel();
    level.scripts[1] = {"S_MSG FINE"};
    c.spoil(level);
    try {
      SaveLevel(level, path);
      ADD_FAILURE() << c.what << " was saved";
    } catch (const LevelIoError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_TRUE(fs::is_empty(dir.path().toStdString())) << c.what;
  }
}

TEST(LevelIo, AFailedWriteLeavesTheOldFilesAsTheyWere) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("keep.level").toStdString();
  WriteText(path, "the old source\n");
  // A file where the scripts folder belongs: the scripts cannot be written.
  WriteText(dir.filePath("scripts").toStdString(), "in the way");
  LevelData level = NewLevel();
  level.scripts[2] = {"SET_V 1"};
  EXPECT_THROW(SaveLevel(level, path), LevelIoError);
  EXPECT_EQ(ReadWholeFile(path), "the old source\n");
  EXPECT_FALSE(fs::exists(dir.filePath("keep.Orl").toStdString()));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path().toStdString())) left.push_back(entry.path().filename());
  EXPECT_EQ(left.size(), 2u) << "a temporary file was left behind";
}

TEST(LevelIo, ATargetThatCannotBeReplacedLeavesEveryFileAsItWas) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("keep.level").toStdString();
  WriteText(path, "the old source\n");
  // A folder where the level file belongs: the source is renamed into place
  // first, and the level file's rename fails after it.
  fs::create_directory(dir.filePath("keep.Orl").toStdString());
  EXPECT_THROW(SaveLevel(NewLevel(), path), LevelIoError);
  EXPECT_EQ(ReadWholeFile(path), "the old source\n");
  EXPECT_TRUE(fs::is_directory(dir.filePath("keep.Orl").toStdString()));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path().toStdString())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"keep.Orl", "keep.level"}));
}

// A script taken out of the level goes only once the new level is on disk:
// a save that fails keeps the old level, and with it every script it runs.
TEST(LevelIo, AFailedSaveRemovesNoScriptOfTheLevelLeftOnDisk) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("keep.level").toStdString();
  LevelData level = NewLevel();
  level.scripts[7] = {"SET_V 3"};
  level.scripts[8] = {"SET_V 4"};
  SaveLevel(level, path);
  const std::string seven = dir.filePath("scripts/7.ORS").toStdString();
  const std::string oldSeven = ReadWholeFile(seven);
  const std::string oldLevel = ReadWholeFile(dir.filePath("keep.Orl").toStdString());

  level.scripts.erase(7);
  level.scripts[8] = {"SET_V 5"};
  // The new script 8 cannot be put in place: the save fails after the
  // source and the level file were written, and takes them back.
  fs::remove(dir.filePath("scripts/8.ORS").toStdString());
  fs::create_directory(dir.filePath("scripts/8.ORS").toStdString());
  std::vector<std::string> warnings;
  EXPECT_THROW(SaveLevel(level, path, &warnings, {7}), LevelIoError);
  ASSERT_TRUE(fs::exists(seven)) << "a failed save removed a script the level on disk still runs";
  EXPECT_EQ(ReadWholeFile(seven), oldSeven);
  EXPECT_EQ(ReadWholeFile(dir.filePath("keep.Orl").toStdString()), oldLevel);

  // Once the way is clear the same save goes through and the script goes.
  fs::remove(dir.filePath("scripts/8.ORS").toStdString());
  SaveLevel(level, path, &warnings, {7});
  EXPECT_FALSE(fs::exists(seven));
  EXPECT_EQ(ReadWholeFile(dir.filePath("scripts/8.ORS").toStdString()), Saved(level, path).at("8.ORS"));
}

// The level file of a new level with one text field changed.
std::string WithField(TextField field, const std::string& value) {
  LevelData level = NewLevel();
  FieldOf(level, field) = value;
  return levels::LevelFileBytes(level);
}

TEST(LevelIo, OpeningABadFileSaysWhatIsWrong) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"broken.level", "text1: A\nwhat: B\n", "broken.level:2:1: unknown field"},
      {"short.Orl", "\"a\rb\r\"", "short.Orl: "},
      {"crlf.Orl", levels::LevelFileBytes(NewLevel()), "crlf.Orl: field 2 (text1) holds a line feed"},
      // The game reads tilesets, fonts and music only below gfx and midi.
      {"tileset.Orl", WithField(TextField::Tileset, "../../x"), "tileset.Orl: field 4 (tileset) climbs out"},
      {"music.Orl", WithField(TextField::Music, "tunes/../../../x"), "music.Orl: field 5 (music) climbs out"},
      {"font.Orl", WithField(TextField::Font, "..\\x"), "font.Orl: field 7 (font) climbs out"},
  };
  // Fields ended by CR LF: a line feed opens every field after the first.
  std::string& crlf = cases[2].bytes;
  for (size_t i = crlf.find('\r'); i != std::string::npos; i = crlf.find('\r', i + 2)) crlf.insert(i + 1, "\n");
  for (const Case& c : cases) {
    const std::string path = dir.filePath(c.name).toStdString();
    WriteText(path, c.bytes);
    try {
      OpenLevel(path);
      ADD_FAILURE() << c.name << " opened";
    } catch (const LevelIoError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(OpenLevel(dir.filePath("missing.level").toStdString()), LevelIoError);
}

TEST(LevelIo, AHandWrittenSourceIsToldApartFromTheCanonicalOne) {
  QTemporaryDir dir;
  const std::string canonical = levels::WriteLevelSource(NewLevel());
  const struct {
    const char* name;
    std::string text;
    bool isCanonical;
  } cases[] = {
      {"canonical.level", canonical, true},
      {"commented.level", "# my first level\n" + canonical, false},
      {"blank.level", "\n" + canonical, false},
      {"reordered.level", "font: amber\n" + canonical.substr(0, canonical.find("font: amber\n")) +
                              canonical.substr(canonical.find("font: amber\n") + 12),
       false},
  };
  for (const auto& c : cases) {
    const std::string path = dir.filePath(c.name).toStdString();
    WriteText(path, c.text);
    const LevelData level = OpenLevel(path);
    EXPECT_EQ(SourceIsCanonical(path, level), c.isCanonical) << c.name;
  }
}

// Every level of a folder writes its scripts into the same scripts folder, so
// a new script takes a number that neither this level nor a file there has.
TEST(LevelIo, ANewScriptTakesANumberNoLevelOfTheFolderUses) {
  struct Case {
    const char* source;  // the document's source, in a fresh folder; "" for a level never saved
    std::vector<int> levelUses;
    std::vector<int> filesThere;  // <n>.ORS already in the folder's scripts/
    int expected;
  } cases[] = {
      {"", {}, {}, 1},
      {"", {1, 2, 4}, {}, 3},
      {"mine.level", {}, {1, 2}, 3},
      {"mine.level", {3}, {1, 2}, 4},
      {"16-my-level.level", {}, {}, 1601},
      {"16-my-level.level", {1602}, {1, 1601}, 1603},
      {"7.level", {}, {701}, 702},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    fs::create_directory(dir.filePath("scripts").toStdString());
    for (int n : c.filesThere) WriteText(dir.filePath("scripts/%1.ORS").arg(n).toStdString(), "0\r");
    LevelData level = NewLevel();
    for (int n : c.levelUses) level.scripts[n] = {"SET_V 1"};
    const std::string source = *c.source ? dir.filePath(c.source).toStdString() : "";
    EXPECT_EQ(NewScriptNumber(level, source), c.expected) << c.source << " with " << c.levelUses.size()
                                                         << " script(s) and " << c.filesThere.size() << " file(s)";
  }
}

}  // namespace
}  // namespace orch::editor
