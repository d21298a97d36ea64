#pragma once
// A profile's records as the records window shows them: one row for each
// level and kind of run, plain runs first, then runs with the assist or
// after the level's demonstration, each marked. No Qt here.
#include <string>
#include <vector>

#include "flow/records.h"

namespace orch {

struct RecordsRow {
  std::string level;   // "3"
  std::string kind;    // "" for a plain run, else its mark
  std::string time;    // "20.57 s on 2026-12-15"
  std::string deaths;  // "0 on 2026-12-15"
  std::string points;  // "215 on 2026-12-15"
};

// The mark of a kind of run: "" for a plain one.
std::string RunKindMark(RunKind kind);

std::vector<RecordsRow> RecordsRows(const Records& records);

// The records of a profile as the window shows them, with what the player
// should know first: no records yet, a damaged file set aside, a name no
// records can be kept for, a file that cannot be read.
struct RecordsShown {
  std::vector<RecordsRow> rows;
  std::string note;
};
RecordsShown ShowableRecords(const std::string& profileDir, const std::string& profileName);

}  // namespace orch
