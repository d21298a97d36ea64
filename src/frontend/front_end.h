#pragma once

namespace orch {

// Shows the intro, then the launcher, and runs until the player quits.
// Returns the program's exit code.
int RunFrontEnd();

}  // namespace orch
