#pragma once

namespace orch {

// Shows the completion screen for World().Score over the desktop and runs it
// until the credits have scrolled away, or until a click on its background
// closes it; then the program ends. Frames follow at a steady 60 a second.
[[noreturn]] void RunCompletionScreen();

}  // namespace orch
