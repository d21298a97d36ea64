#pragma once

namespace orch {

// Runs the level script named by the ScriptMap cell under the player, if
// any: the count on line 1, then that many lines through ExecuteScriptLine
// with a yield after each, then the trigger under the player's position as
// it now stands is cleared. A missing file, a first line that is not a
// number or a file shorter than its count stops the run with GameFailure
// and leaves the trigger armed. A player outside the map fails the same way,
// and so does a game window closed while the script runs.
void RunTriggerScript();

// Interprets World().Script.Line. A failing line shows the scripting error
// report and returns; the one failure passed on is the game window's close,
// which ends the script without a report.
void ExecuteScriptLine();

}  // namespace orch
