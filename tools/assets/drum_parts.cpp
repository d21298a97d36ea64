/*
 * Writes drum bars into a MIDI track as hits one sixteenth long on the percussion channel. DrumBar
 * lays one bar of a chosen feel starting at a tick, then adds a crash on a section's first bar and
 * a snare-and-tom fill on its last. DrumEnding adds a final crash with a kick. Each hit's place is
 * a sixteenth within the bar, from 0 to 15, counted from the bar's start tick.
 */
#include "drum_parts.h"

namespace orch::assets {

namespace {

// Channel 9, counted from 0, is the General MIDI drum channel 10.
constexpr int kChannel = 9;
constexpr uint32_t kSixteenth = kTicksPerQuarter / 4;
enum : int {
  kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49,
  kRide = 51, kTambourine = 54, kShaker = 70, kLowTom = 45, kHighTom = 50
};

// Every hit lasts one sixteenth; sixteenth 4 of a bar that starts at tick `at` begins at at + 4 *
// kSixteenth.
void Hit(MidiTrack& t, uint32_t at, int sixteenth, int key, int velocity) {
  t.Note(at + static_cast<uint32_t>(sixteenth) * kSixteenth, kSixteenth, kChannel, key, velocity);
}

}  // namespace

void DrumBar(MidiTrack& t, DrumFeel feel, uint32_t at, bool first, bool last, bool quiet) {
  if (quiet) {
    // An intro bar keeps only one hit on each beat (sixteenths 0, 4, 8 and 12): a shaker for
    // Sparse and a closed hat for every other feel.
    for (int e = 0; e < 16; e += 4) Hit(t, at, e, feel == DrumFeel::Sparse ? kShaker : kClosedHat, 50);
    return;
  }
  switch (feel) {
    case DrumFeel::Light:
      for (int e = 0; e < 16; e += 2) Hit(t, at, e, kClosedHat, e % 4 ? 55 : 75);
      Hit(t, at, 0, kKick, 95);
      Hit(t, at, 8, kKick, 85);
      Hit(t, at, 4, kSnare, 80);
      Hit(t, at, 12, kSnare, 80);
      break;
    case DrumFeel::Brushes:
      for (int e = 0; e < 16; e += 4) Hit(t, at, e, kRide, 60);
      Hit(t, at, 10, kRide, 45);
      Hit(t, at, 0, kKick, 70);
      Hit(t, at, 4, kSideStick, 55);
      Hit(t, at, 12, kSideStick, 55);
      break;
    case DrumFeel::Driving:
      // Sixteenths on the beat are loudest (85), the other even ones get 65 and the odd ones 50;
      // sixteenth 14 is an open hat.
      for (int e = 0; e < 16; ++e) Hit(t, at, e, e == 14 ? kOpenHat : kClosedHat, e % 4 == 0 ? 85 : e % 2 ? 50 : 65);
      for (int e : {0, 3, 6, 8, 11}) Hit(t, at, e, kKick, 105);
      Hit(t, at, 4, kSnare, 100);
      Hit(t, at, 12, kSnare, 100);
      break;
    case DrumFeel::Sparse:
      for (int e = 0; e < 16; e += 2) Hit(t, at, e, kShaker, e % 4 ? 40 : 55);
      Hit(t, at, 0, kKick, 70);
      Hit(t, at, 12, kSideStick, 45);
      break;
    case DrumFeel::Folk:
      for (int e = 0; e < 16; e += 2) Hit(t, at, e, kTambourine, e % 4 ? 50 : 70);
      Hit(t, at, 0, kKick, 100);
      Hit(t, at, 8, kKick, 95);
      Hit(t, at, 4, kSnare, 85);
      Hit(t, at, 12, kSnare, 85);
      break;
  }
  // Sparse never gets a crash, and Brushes gets a softer one.
  if (first && feel != DrumFeel::Sparse) Hit(t, at, 0, kCrash, feel == DrumFeel::Brushes ? 60 : 90);
  if (last && (feel == DrumFeel::Light || feel == DrumFeel::Driving || feel == DrumFeel::Folk)) {
    const int toms[] = {kSnare, kSnare, kHighTom, kLowTom};
    // The fill covers the bar's last beat with velocities rising 70, 78, 86 and 94; only Light,
    // Driving and Folk get it.
    for (int e = 12; e < 16; ++e) Hit(t, at, e, toms[e - 12], 70 + (e - 12) * 8);
  }
}

void DrumEnding(MidiTrack& t, uint32_t at) {
  Hit(t, at, 0, kCrash, 95);
  Hit(t, at, 0, kKick, 100);
}

}  // namespace orch::assets
