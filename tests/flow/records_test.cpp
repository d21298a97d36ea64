// The records of a profile: kept, read back, bettered, and a damaged or
// hostile file set aside without a crash and without touching the profile.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/records.h"
#include "game/failure.h"
#include "support/harness.h"

namespace orch::test {
namespace {
namespace fs = std::filesystem;

// SetUp creates the profile folder and writes Ann.SAV. Tests compare that file byte for byte
// afterwards to show that records work leaves the profile alone.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = h.fake().ProfileDir();
    fs::create_directories(dir);
    WriteFile(dir + "/Ann.SAV", kProfile);
  }
  std::string Path(const std::string& file) { return dir + "/" + file; }

  static constexpr const char* kProfile = "\"Profile\r\nAnn\r3\r120\r100\rLast Saved\r\"\r\n";
  Harness h;
  std::string dir;
};

TEST_F(RecordsTest, WrittenAndReadBackWhole) {
  Records records;
  // The fields, as the written text shows, are level, kind, time in passes, deaths, points and
  // date.
  NoteRun(records, FinishedRun{3, RunKind::Plain, 1234, 0, 215, "2026-12-15"});
  NoteRun(records, FinishedRun{3, RunKind::AssistDemo, 4000, 2, -9785, "2026-12-14"});
  WriteRecords(dir, "Ann", records);
  // The file is a header line, then three lines per level and kind, for time, deaths and points,
  // each with its value and date.
  EXPECT_EQ(ReadFile(Path("Ann.records")),
            "Orchardia records 1\n"
            "3 plain time 1234 2026-12-15\n"
            "3 plain deaths 0 2026-12-15\n"
            "3 plain points 215 2026-12-15\n"
            "3 assist+demo time 4000 2026-12-14\n"
            "3 assist+demo deaths 2 2026-12-14\n"
            "3 assist+demo points -9785 2026-12-14\n");
  // Reading the file back and turning the records into text again gives the same bytes.
  RecordsRead read = ReadRecords(dir, "Ann");
  EXPECT_EQ(read.setAside, "");
  EXPECT_EQ(RecordsText(read.records), ReadFile(Path("Ann.records")));
  // No Ann.records.new file is left behind by the write.
  EXPECT_FALSE(fs::exists(Path("Ann.records.new")));
  EXPECT_EQ(ReadFile(Path("Ann.SAV")), kProfile);
}

TEST_F(RecordsTest, ARunBettersOnlyWhatItBeat) {
  const struct {
    FinishedRun run;
    bool time, deaths, points;
  } cases[] = {
      {{1, RunKind::Plain, 600, 1, 50, "2026-12-01"}, true, true, true},    // the first sets all three
      {{1, RunKind::Plain, 599, 1, 50, "2026-12-02"}, true, false, false},  // one pass faster
      {{1, RunKind::Plain, 700, 0, 49, "2026-12-03"}, false, true, false},  // no death, slower
      {{1, RunKind::Plain, 599, 0, 51, "2026-12-04"}, false, false, true},  // a tie is no best
      {{1, RunKind::Assist, 900, 3, 0, "2026-12-05"}, true, true, true},    // kept apart
  };
  Records records;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run.date);
    Bettered b = NoteRun(records, c.run);
    EXPECT_EQ(b.time, c.time);
    EXPECT_EQ(b.deaths, c.deaths);
    EXPECT_EQ(b.points, c.points);
  }
  // Records are keyed by level and kind.
  const LevelBests& plain = records.at({1, RunKind::Plain});
  EXPECT_EQ(plain.time.value, 599);
  EXPECT_EQ(plain.time.date, "2026-12-02");
  EXPECT_EQ(plain.deaths.value, 0);
  // The deaths date is from the run that first reached 0, because the later tie on 0 did not
  // replace it.
  EXPECT_EQ(plain.deaths.date, "2026-12-03");
  EXPECT_EQ(plain.points.value, 51);
  EXPECT_EQ(records.at({1, RunKind::Assist}).time.value, 900);
}

TEST_F(RecordsTest, ADamagedOrHostileFileIsSetAsideAndTheProfileStays) {
  const std::string header = "Orchardia records 1\n";
  // The cases cover an empty file, a missing or wrong header, and values outside 32-bit range.
  // They also cover negative deaths, a missing or extra field, and levels 0, 32768 or non-numeric.
  // The rest are an unknown kind or measure, a bad date, a repeated line, no final newline, a
  // blank line, a plus sign, a double space and an embedded NUL.
  const std::string cases[] = {
      "",
      "not records\n",
      header + "3 plain time 99999999999 2026-12-15\n",
      header + "3 plain time 2147483648 2026-12-15\n",
      header + "3 plain points -2147483649 2026-12-15\n",
      header + "3 plain deaths -1 2026-12-15\n",
      header + "3 plain time 1234\n",
      header + "3 plain time 1234 2026-12-15 extra\n",
      header + "0 plain time 1 2026-12-15\n",
      header + "32768 plain time 1 2026-12-15\n",
      header + "../../x plain time 1 2026-12-15\n",
      header + "3 cheat time 1 2026-12-15\n",
      header + "3 plain speed 1 2026-12-15\n",
      header + "3 plain time 1 yesterday!\n",
      header + "3 plain time 1 2026-12-15\n3 plain time 2 2026-12-15\n",
      header + "3 plain time 1 2026-12-15",
      header + "\n",
      header + "3 plain time +5 2026-12-15\n",
      header + "3  plain time 5 2026-12-15\n",
      header + "3 plain time 1" + std::string(1, '\0') + " 2026-12-15\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    WriteFile(Path("Ann.records"), text);
    RecordsRead read = ReadRecords(dir, "Ann");
    // Every one of these is set aside whole under .damaged, so the original name is free and
    // nothing of it is read in.
    EXPECT_EQ(read.setAside, "Ann.records.damaged");
    EXPECT_TRUE(read.records.empty());
    EXPECT_FALSE(fs::exists(Path("Ann.records")));
    EXPECT_EQ(ReadFile(Path("Ann.records.damaged")), text) << "set aside as it was";
    EXPECT_EQ(ReadFile(Path("Ann.SAV")), kProfile);
    // Removing the set-aside file lets the next case be set aside under the same name.
    fs::remove(Path("Ann.records.damaged"));
  }
}

TEST_F(RecordsTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  WriteFile(Path("Ann.records"), "first\n");
  EXPECT_EQ(ReadRecords(dir, "Ann").setAside, "Ann.records.damaged");
  WriteFile(Path("Ann.records"), "second\n");
  // The first .damaged file already exists, so the second takes the suffix -2 and both contents
  // survive.
  EXPECT_EQ(ReadRecords(dir, "Ann").setAside, "Ann.records.damaged-2");
  EXPECT_EQ(ReadFile(Path("Ann.records.damaged")), "first\n");
  EXPECT_EQ(ReadFile(Path("Ann.records.damaged-2")), "second\n");
}

TEST_F(RecordsTest, AHugeFileIsSetAsideUnread) {
  // 2u << 20 is 2 MiB of '#', and such a file is set aside without its lines being accepted.
  WriteFile(Path("Ann.records"), "Orchardia records 1\n" + std::string(2u << 20, '#') + "\n");
  EXPECT_EQ(ReadRecords(dir, "Ann").setAside, "Ann.records.damaged");
}

TEST_F(RecordsTest, ANameThatClimbsOutOfTheFolderKeepsNoRecords) {
  // The rejected names are empty, ".", "..", ones with either separator, an absolute path, 201
  // characters, and an embedded NUL.
  const std::string names[] = {"", ".", "..", "../Ann", "a/b", "..\\x", "/etc/passwd", std::string(201, 'a'),
                               std::string("a\0b", 3)};
  Records records;
  NoteRun(records, FinishedRun{1, RunKind::Plain, 1, 0, 0, "2026-12-15"});
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsRecordsName(name));
    // Each function taking the name throws GameFailure before touching the disk, so nothing is
    // written in the parent folder.
    EXPECT_THROW(RecordsPath(dir, name), GameFailure);
    EXPECT_THROW(ReadRecords(dir, name), GameFailure);
    EXPECT_THROW(WriteRecords(dir, name, records), GameFailure);
  }
  EXPECT_FALSE(fs::exists(fs::path(dir).parent_path() / "Ann.records"));
  EXPECT_TRUE(IsRecordsName("Ann Smith"));
  // Spaces are allowed, and dots are allowed where they do not form a whole "." or ".." name.
  EXPECT_TRUE(IsRecordsName("..Ann"));
}

TEST_F(RecordsTest, NoFileIsNoRecordsYet) {
  // A missing folder or file gives empty records with nothing set aside.
  RecordsRead read = ReadRecords(dir + "/missing", "Ann");
  EXPECT_TRUE(read.records.empty());
  EXPECT_EQ(read.setAside, "");
}

TEST(RecordsTime, PassesShowAsSecondsWithTwoDecimals) {
  const struct {
    int32_t passes;
    const char* shown;
  } cases[] = {{0, "0.00"}, {1, "0.02"}, {3, "0.05"}, {59, "0.98"}, {60, "1.00"}, {1234, "20.57"},
               {2147483647, "35791394.12"}};
  for (const auto& c : cases) EXPECT_EQ(PassesAsSeconds(c.passes), c.shown) << c.passes;
}

}  // namespace
}  // namespace orch::test
