/*
 * Turns level starts into finished runs for the profile's records. NoteLevelStart keeps the
 * current level's run in the world state. When play moves to another level, FinishRun reads the
 * records file, notes the run and writes the file back only when something was bettered.
 */
#include "flow/level_records.h"

#include "flow/records.h"
#include "game/failure.h"
#include "game/platform.h"
#include "game/world_state.h"

namespace orch {
namespace {

std::string Announcement(const Bettered& b, const FinishedRun& run) {
  // A lone better time shows its value; any other mix only names what was bettered, as in "New
  // best: time points".
  if (b.time && !b.deaths && !b.points) return "New best time: " + PassesAsSeconds(run.passes);
  std::string words;
  if (b.time) words += " time";
  if (b.deaths) words += " deaths";
  if (b.points) words += " points";
  return "New best:" + words;
}

void FinishRun() {
  WorldState& w = World();
  const LevelRun& r = w.Run;
  if (w.RecordsName.empty()) return;
  Platform& host = Host();
  FinishedRun run;
  run.level = r.Level;
  run.kind = RunKindOf(r.Assisted, r.DemoSeen);
  run.passes = r.Passes;
  run.deaths = r.Deaths;
  run.points = static_cast<int32_t>(w.Score) - r.StartScore;
  try {
    run.date = host.Today();
    const std::string dir = host.ProfileDir();
    RecordsRead read = ReadRecords(dir, w.RecordsName);
    Bettered b = NoteRun(read.records, run);
    if (b.any()) WriteRecords(dir, w.RecordsName, read.records);
    // Damaged records take the status line even when the run set new bests, which happens whenever
    // records were set aside, since the emptied records let every value count as a best.
    if (!read.setAside.empty()) {
      w.StatusMessage = "Damaged records set aside.";
    } else if (b.any()) {
      w.StatusMessage = Announcement(b, run);
    }
  } catch (const GameFailure&) {
    w.StatusMessage = "The records could not be kept.";
  }
}

}  // namespace

void NoteLevelStart(int32_t next) {
  WorldState& w = World();
  LevelRun& r = w.Run;
  // Level 0 means no run has started yet, so the first level of a session finishes nothing.
  if (r.Level != 0 && next != r.Level) FinishRun();
  if (next != r.Level) {
    r = LevelRun{};
    r.Level = static_cast<int16_t>(next);
    r.StartScore = w.Score;
  }
  // Assisted is never cleared within a run: one start at a lowered speed marks the whole run.
  if (w.GameSpeed < 100) r.Assisted = true;
  r.RestartScore = w.Score;
}

}  // namespace orch
