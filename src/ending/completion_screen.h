#pragma once

namespace orch {

// Shows the completion screen for World().Score over the desktop and runs it
// until the credits have scrolled away; then the program ends.
[[noreturn]] void RunCompletionScreen();

}  // namespace orch
