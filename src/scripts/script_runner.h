#pragma once

namespace orch {

// Runs the level script named by the ScriptMap cell under the player, if any.
void RunTriggerScript();

// Interprets World().Script.Line; never passes a failure on.
void ExecuteScriptLine();

}  // namespace orch
