/*
 * Turns a profile's records into display text for the records window. ShowableRecords checks the
 * name, reads the records and hands them to RecordsRows. RecordsRows formats each best through
 * Shown and marks each kind of run through RunKindMark. A refused name, a damaged file, an
 * unreadable file or an empty table becomes a note beside the rows.
 */
#include "frontend/records_view.h"

#include "game/failure.h"

namespace orch {
namespace {

// A best that was never set shows as "-" rather than as its value and date.
std::string Shown(const Best& best, const std::string& value) {
  return best.set ? value + " on " + best.date : "-";
}

}  // namespace

std::string RunKindMark(RunKind kind) {
  switch (kind) {
    case RunKind::Plain:
      return "";
    case RunKind::Assist:
      return "assist";
    case RunKind::Demo:
      return "after demo";
    case RunKind::AssistDemo:
      return "assist, after demo";
  }
  return "";
}

std::vector<RecordsRow> RecordsRows(const Records& records) {
  std::vector<RecordsRow> rows;
  // Two passes over the same map: the first keeps only plain runs, the second every other kind.
  // Within each pass the rows keep the map's own order.
  for (bool plain : {true, false}) {
    for (const auto& [key, bests] : records) {
      if ((key.second == RunKind::Plain) != plain) continue;
      RecordsRow row;
      row.level = std::to_string(key.first);
      row.kind = RunKindMark(key.second);
      row.time = Shown(bests.time, PassesAsSeconds(bests.time.value) + " s");
      row.deaths = Shown(bests.deaths, std::to_string(bests.deaths.value));
      row.points = Shown(bests.points, std::to_string(bests.points.value));
      rows.push_back(row);
    }
  }
  return rows;
}

RecordsShown ShowableRecords(const std::string& profileDir, const std::string& profileName) {
  RecordsShown shown;
  if (!IsRecordsName(profileName)) {
    shown.note = "No records can be kept for this name.";
    return shown;
  }
  // Only GameFailure is caught. After one, rows stay empty and the note carries the failure's
  // text.
  try {
    RecordsRead read = ReadRecords(profileDir, profileName);
    shown.rows = RecordsRows(read.records);
    // A set-aside file is reported even when rows exist. The "no level" note appears only when the
    // read was clean and gave no rows.
    if (!read.setAside.empty()) {
      shown.note = "The records file was damaged. It has been set aside as " + read.setAside +
                   " and the records start again.";
    } else if (shown.rows.empty()) {
      shown.note = "No level finished yet.";
    }
  } catch (const GameFailure& failure) {
    shown.note = std::string("The records cannot be read: ") + failure.what();
  }
  return shown;
}

}  // namespace orch
