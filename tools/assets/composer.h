#pragma once
// Writes a whole piece from a handful of choices: key, mode, tempo, chord
// progressions, instruments and the feel of each part. The same choices
// always give the same piece.
#include <cstdint>
#include <string>
#include <vector>

#include "smf_file.h"

namespace orch::assets {

enum class ChordFeel { Arpeggio, Pad, Pulse, HalfNotes, Offbeat };
enum class BassFeel { Halves, Walking, Eighths, Wholes, OomPah };
enum class DrumFeel { Light, Brushes, Driving, Sparse, Folk };

struct TuneStyle {
  std::string title;
  double bpm = 100;
  int root = 60;                 // MIDI key of the tonic
  std::vector<int> scale;        // seven semitone steps above the tonic
  std::vector<int> verse;        // eight chords (scale degrees, 0 = tonic), one per bar
  std::vector<int> bridge;       // eight more, for the middle sections
  int leadProgram = 0;           // General MIDI programs, counted from 0
  int chordProgram = 0;
  int bassProgram = 32;
  ChordFeel chords = ChordFeel::Pad;
  BassFeel bass = BassFeel::Halves;
  DrumFeel drums = DrumFeel::Light;
  double seconds = 90;           // aimed-for length; always kept within 60..120
  uint32_t seed = 1;
};

// The tracks of the piece: conductor (name, tempo), lead, chords, bass, drums.
std::vector<MidiTrack> Compose(const TuneStyle& style);

// The piece's length in seconds as composed (from its first to its last tick).
double ComposedSeconds(const TuneStyle& style);

}  // namespace orch::assets
