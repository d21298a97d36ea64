#include "scripts/script_runner.h"

namespace orch {

void RunTriggerScript() {}
void ExecuteScriptLine() {}

}  // namespace orch
