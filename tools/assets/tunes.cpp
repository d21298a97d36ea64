/*
 * Holds the game's five tune styles in a function-local static table that is built on the first
 * call and returned by reference, so every caller shares one copy. Each entry fills a TuneStyle
 * with tempo, root, one of the scales below, an eight-value verse and bridge, three instrument
 * programs, the chord, bass and drum feels, a length in seconds and a seed. Every verse and bridge
 * value lies in 0..6, within the seven entries of each scale.
 */
#include "tunes.h"

namespace orch::assets {

namespace {
// Each scale lists seven semitone steps above its root, all within one octave. kHarmonicMinor
// differs from kMinor only in its last step, 11 instead of 10.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMixolydian = {0, 2, 4, 5, 7, 9, 10};
}  // namespace

// The local static is built once, its initialisation is thread-safe by the language, and the
// returned reference stays valid for the rest of the program.
const std::vector<TuneStyle>& Tunes() {
  static const std::vector<TuneStyle> tunes = {
      {.title = "Orchard Morning",  // bright and easy: flute over a picked guitar
       .bpm = 108, .root = 60, .scale = kMajor,
       .verse = {0, 4, 5, 3, 0, 3, 4, 0}, .bridge = {5, 3, 0, 4, 5, 3, 4, 4},
       .leadProgram = 73, .chordProgram = 24, .bassProgram = 32,
       .chords = ChordFeel::Arpeggio, .bass = BassFeel::Halves, .drums = DrumFeel::Light,
       .seconds = 95, .seed = 11},
      {.title = "Evening Lanterns",  // wistful: clarinet over strings, brushed drums
       .bpm = 80, .root = 57, .scale = kMinor,
       .verse = {0, 5, 2, 6, 0, 3, 4, 0}, .bridge = {3, 0, 5, 4, 3, 5, 6, 6},
       .leadProgram = 71, .chordProgram = 48, .bassProgram = 33,
       .chords = ChordFeel::Pad, .bass = BassFeel::Walking, .drums = DrumFeel::Brushes,
       .seconds = 100, .seed = 23},
      {.title = "Buzzing Pursuit",  // urgent: square lead, pulsing synths, driving beat
       .bpm = 144, .root = 64, .scale = kHarmonicMinor,
       .verse = {0, 0, 5, 6, 0, 0, 3, 4}, .bridge = {5, 6, 0, 0, 3, 4, 0, 4},
       .leadProgram = 80, .chordProgram = 90, .bassProgram = 38,
       .chords = ChordFeel::Pulse, .bass = BassFeel::Eighths, .drums = DrumFeel::Driving,
       .seconds = 80, .seed = 37},
      {.title = "Pond Ripples",  // calm and floating: vibraphone over a warm pad
       .bpm = 72, .root = 62, .scale = kDorian,
       .verse = {0, 3, 0, 3, 4, 3, 0, 0}, .bridge = {6, 3, 0, 4, 2, 3, 6, 0},
       .leadProgram = 11, .chordProgram = 89, .bassProgram = 35,
       .chords = ChordFeel::HalfNotes, .bass = BassFeel::Wholes, .drums = DrumFeel::Sparse,
       .seconds = 105, .seed = 41},
      {.title = "Harvest Jig",  // merry: fiddle, accordion and tuba
       .bpm = 132, .root = 55, .scale = kMixolydian,
       .verse = {0, 6, 3, 0, 0, 6, 4, 0}, .bridge = {3, 0, 4, 0, 3, 6, 0, 0},
       .leadProgram = 110, .chordProgram = 21, .bassProgram = 58,
       .chords = ChordFeel::Offbeat, .bass = BassFeel::OomPah, .drums = DrumFeel::Folk,
       .seconds = 85, .seed = 53},
  };
  return tunes;
}

}  // namespace orch::assets
