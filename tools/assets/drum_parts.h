#pragma once
// Drum patterns on General MIDI channel 10.
#include <cstdint>

#include "composer.h"

namespace orch::assets {

// One bar of the feel at `at`; `first` marks a section's opening bar (a
// crash), `last` its closing bar (a fill), `quiet` a bar of the intro that
// keeps time only.
void DrumBar(MidiTrack& track, DrumFeel feel, uint32_t at, bool first, bool last, bool quiet);
// The closing hit of a piece.
void DrumEnding(MidiTrack& track, uint32_t at);

}  // namespace orch::assets
