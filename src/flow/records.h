#pragma once
// The best runs of one profile, level by level: the fastest finish (in
// passes), the fewest deaths and the most points earned on the level, each
// with the date it was set. Runs played with the game slowed, or after the
// level's demonstration, are kept apart from plain runs.
//
// The file <profile>.records beside the profile, plain text:
//
//   Orchardia records 1
//   3 plain time 1234 2026-12-15
//   3 plain deaths 0 2026-12-15
//   3 assist points 215 2026-12-14
//
// After the header line, one best a line: the level number (1 to 32767), the
// kind of run (plain, assist, demo or assist+demo), what is best (time in
// passes, deaths, points), the value and the date (YYYY-MM-DD). Nothing else
// is allowed, not even a blank line; a file that breaks any rule is damaged.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orch {

enum class RunKind { Plain, Assist, Demo, AssistDemo };

RunKind RunKindOf(bool assisted, bool demoSeen);
const char* RunKindName(RunKind kind);

struct Best {
  bool set = false;
  int32_t value = 0;
  std::string date;
};

struct LevelBests {
  Best time;    // passes, fewer is better
  Best deaths;  // fewer is better
  Best points;  // more is better
};

using Records = std::map<std::pair<int16_t, RunKind>, LevelBests>;

// The file's text; and the records of a text, throwing GameFailure with the
// line of the first fault.
std::string RecordsText(const Records& records);
Records ParseRecords(const std::string& text);

// One finished run of a level.
struct FinishedRun {
  int16_t level = 0;
  RunKind kind = RunKind::Plain;
  int32_t passes = 0;
  int32_t deaths = 0;
  int32_t points = 0;
  std::string date;
};

// Keeps what the run bettered and says what that was, in the order time,
// deaths, points. The first run of a level and kind sets all three.
struct Bettered {
  bool time = false;
  bool deaths = false;
  bool points = false;
  bool any() const { return time || deaths || points; }
};
Bettered NoteRun(Records& records, const FinishedRun& run);

// Passes as seconds of the game's own speed with two decimals ("20.57").
std::string PassesAsSeconds(int32_t passes);

// Whether a profile name can name a records file in the profile folder: not
// empty, no folder separators, not "." or "..", not too long.
bool IsRecordsName(const std::string& name);

// Whether a file of the profile folder is a records file (kept, being
// written, or set aside) rather than a profile.
bool IsRecordsFileName(const std::string& fileName);

// The records file of a profile; throws GameFailure for a name that
// IsRecordsName refuses.
std::string RecordsPath(const std::string& profileDir, const std::string& name);

// Reads a profile's records. No file means no records yet. A damaged file
// (or one too large to be records) is renamed aside, to <name>.records.damaged
// (or .damaged-2 and on), and setAside says as what; its records are lost,
// nothing else is. Throws GameFailure for a bad name.
struct RecordsRead {
  Records records;
  std::string setAside;  // the file name it was set aside as; empty if it was not
};
RecordsRead ReadRecords(const std::string& profileDir, const std::string& name);

// Writes a profile's records whole or not at all (a new file renamed over
// the old). Makes the folder when it is missing. Throws GameFailure.
void WriteRecords(const std::string& profileDir, const std::string& name, const Records& records);

}  // namespace orch
