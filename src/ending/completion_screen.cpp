#include "ending/completion_screen.h"

#include <cstdlib>

namespace orch {

// The completion screen joins with its own work; until then the program ends.
void RunCompletionScreen() { std::exit(0); }

}  // namespace orch
