// The game speed assist among the stored options: read back as one of the
// six speeds, and never written while the player keeps the full speed. The
// records as the launcher shows them, and kept out of the profile lists.
#include <gtest/gtest.h>

#include "frontend/launcher_settings.h"
#include "frontend/profiles.h"
#include "frontend/records_view.h"
#include "game/settings.h"
#include "program_dir.h"

namespace orch::test {
namespace {

TEST(GameSpeedSetting, TheStoredTextShowsAsOneOfTheSixSpeeds) {
  const struct {
    const char* stored;  // nullptr: no value stored
    int shown;
  } cases[] = {{nullptr, 100}, {"100", 100}, {"90", 90}, {"50", 50}, {"50 %", 50},
               {"55", 100},    {"40", 100},  {"", 100},  {"fast", 100}, {"-50", 100}};
  for (const auto& c : cases) {
    // A fresh ProgramDir per case starts the fake settings empty, so earlier cases leave no value
    // behind.
    ProgramDir dir;
    if (c.stored != nullptr) dir.fake().settings[kSettingGameSpeed] = c.stored;
    EXPECT_EQ(ShownGameSpeed(), c.shown) << (c.stored ? c.stored : "(none)");
  }
}

TEST(GameSpeedSetting, FullSpeedIsNotWrittenIntoAStoreThatNeverHadASpeed) {
  ProgramDir dir;
  // Full speed writes nothing while the store has no speed key; once a speed has been stored, full
  // speed is written over it.
  ApplyGameSpeed(100);
  EXPECT_EQ(dir.fake().settings.count(kSettingGameSpeed), 0u) << "the options stay as they always were";
  ApplyGameSpeed(60);
  EXPECT_EQ(dir.fake().settings.at(kSettingGameSpeed), "60");
  ApplyGameSpeed(100);
  EXPECT_EQ(dir.fake().settings.at(kSettingGameSpeed), "100") << "back to full speed is kept too";
}

TEST(GameSpeedSetting, EachEntryGivesItsSpeed) {
  // Every speed survives the trip through its entry text, which takes the form "70 %".
  for (int speed : kGameSpeeds) EXPECT_EQ(GameSpeedOf(GameSpeedEntry(speed)), speed);
  EXPECT_EQ(GameSpeedEntry(70), "70 %");
}

TEST(RecordsView, PlainRunsComeFirstAndTheOthersAreMarked) {
  Records records;
  NoteRun(records, FinishedRun{2, RunKind::Demo, 120, 1, 30, "2026-12-02"});
  NoteRun(records, FinishedRun{5, RunKind::Plain, 1234, 0, 215, "2026-12-15"});
  NoteRun(records, FinishedRun{1, RunKind::AssistDemo, 60, 0, -4990, "2026-12-01"});
  // Three runs of different levels and kinds give three rows.
  std::vector<RecordsRow> rows = RecordsRows(records);
  ASSERT_EQ(rows.size(), 3u);
  // The plain run comes first and shows an empty kind.
  EXPECT_EQ(rows[0].level, "5");
  EXPECT_EQ(rows[0].kind, "");
  // 1234 passes show as 20.57 s, each value followed by its date.
  EXPECT_EQ(rows[0].time, "20.57 s on 2026-12-15");
  EXPECT_EQ(rows[0].deaths, "0 on 2026-12-15");
  EXPECT_EQ(rows[0].points, "215 on 2026-12-15");
  // In this case the assisted demo run of level 1 comes before the demo run of level 2.
  EXPECT_EQ(rows[1].level, "1");
  EXPECT_EQ(rows[1].kind, "assist, after demo");
  EXPECT_EQ(rows[1].points, "-4990 on 2026-12-01");
  EXPECT_EQ(rows[2].kind, "after demo");
}

TEST(RecordsView, ADamagedFileOrABadNameSaysSo) {
  ProgramDir dir;
  const std::string profiles = dir.fake().ProfileDir();
  std::filesystem::create_directories(profiles);
  WriteFile(profiles + "/Ann.records", "Orchardia records 1\n3 plain time -5 2026-12-15\n");
  // A negative time damages the file, so no rows are shown and the note names the set-aside file.
  RecordsShown shown = ShowableRecords(profiles, "Ann");
  EXPECT_TRUE(shown.rows.empty());
  EXPECT_EQ(shown.note,
            "The records file was damaged. It has been set aside as Ann.records.damaged and the records start again.");
  // The damaged file was moved away by the first call, so the second finds no records.
  EXPECT_EQ(ShowableRecords(profiles, "Ann").note, "No level finished yet.");
  EXPECT_EQ(ShowableRecords(profiles, "../Ann").note, "No records can be kept for this name.");
}

TEST(RecordsView, RecordsFilesAreNoProfilesInTheLists) {
  ProgramDir dir;
  const std::string profiles = dir.fake().ProfileDir();
  std::filesystem::create_directories(profiles);
  for (const char* file : {"Ann.SAV", "Ann.records", "Ann.records.damaged", "Ann.records.damaged-2", "Ann.records.new",
                           "Bob.SAV"}) {
    WriteFile(profiles + "/" + file, "x");
  }
  // Only .SAV files name profiles, so the records files in the folder add no entries. Passing 1
  // adds the "<NEW>" entry at the end.
  EXPECT_EQ(ListProfiles(0), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(ListProfiles(1), (std::vector<std::string>{"Ann", "Bob", "<NEW>"}));
}

}  // namespace
}  // namespace orch::test
