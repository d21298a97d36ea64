#pragma once
// The player's run on each level, kept for the profile's records: a level
// left (by its exit or a level jump) is a finished run; a new best says so
// in the status line.
#include <cstdint>

namespace orch {

// A level is about to start: next is its number. Leaving another level
// finishes that level's run; the same level again (a death, a restart) goes
// on with it.
void NoteLevelStart(int32_t next);

}  // namespace orch
