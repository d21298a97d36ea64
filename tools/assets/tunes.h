#pragma once
// The game's pieces of music, one style each; level files pick them by name
// (tune1 .. tune5).
#include <vector>

#include "composer.h"

namespace orch::assets {

const std::vector<TuneStyle>& Tunes();

}  // namespace orch::assets
