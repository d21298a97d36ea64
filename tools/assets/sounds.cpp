/*
 * Builds each game sound effect from scratch: a function creates a Sound of fixed length in
 * seconds, mixes Tone sweeps and noise bursts into it at given start times, and calls Finish last
 * to get the faded sample buffer. EffectNames lists the eleven effect names, and MakeEffect maps
 * each of those names to its builder. Anything placed past a Sound's length is dropped by Add and
 * Noise, so each builder sizes its Sound to cover its latest part.
 */
#include "sounds.h"

#include <stdexcept>

#include "synth.h"

namespace orch::assets {

namespace {

// Designated initializers must follow Tone's field order; any field left out keeps its default, so
// these pips are sine waves with a 4 ms attack.
std::vector<double> Click() {  // picking something up: a bright double pip
  Sound s(0.14);
  s.Add({.start = 0, .length = 0.07, .freqFrom = 1568, .freqTo = 1568, .decay = 0.025});
  s.Add({.start = 0.045, .length = 0.09, .freqFrom = 2093, .freqTo = 2093, .volume = 0.8, .decay = 0.03});
  s.Noise(0, 0.006, 0.2, 0.9, 0.002);
  return s.Finish();
}

// The opening noise uses brightness 0.05, which gives a dull rumble, and the thud at 0.55 s lasts
// 0.2 s, ending exactly at the buffer's 0.75 s end.
std::vector<double> Door() {  // a heavy door sliding up: rumble, creak, thud
  Sound s(0.75);
  s.Noise(0, 0.55, 0.7, 0.05, 0);
  s.Add({.start = 0, .length = 0.55, .freqFrom = 70, .freqTo = 110, .wave = Wave::Saw, .volume = 0.5, .attack = 0.05});
  s.Add({.start = 0.05, .length = 0.4, .freqFrom = 320, .freqTo = 420, .wave = Wave::Triangle, .volume = 0.15,
         .attack = 0.05, .vibratoHz = 14, .vibratoDepth = 0.05});
  s.Add({.start = 0.55, .length = 0.2, .freqFrom = 120, .freqTo = 55, .volume = 0.9, .decay = 0.06});
  s.Noise(0.55, 0.08, 0.4, 0.2, 0.02);
  return s.Finish();
}

std::vector<double> End() {  // a new level: a rising bell arpeggio
  Sound s(1.1);
  // Each bell starts 0.11 s after the previous one and is given length 1.1 - start, so all four
  // ring until the sound ends. For example, the fourth starts at 0.33 s and lasts 0.77 s.
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) {
    double at = 0.11 * i;
    s.Add({.start = at, .length = 1.1 - at, .freqFrom = notes[i], .freqTo = notes[i], .volume = 0.7, .decay = 0.28});
    // The overtone is 2.01 times the note, slightly off an exact octave, and decays faster than
    // the note beneath it.
    s.Add({.start = at, .length = 0.6, .freqFrom = notes[i] * 2.01, .freqTo = notes[i] * 2.01, .volume = 0.2,
           .decay = 0.1});
  }
  return s.Finish();
}

std::vector<double> DieOther() {  // a plain sad fall
  Sound s(0.9);
  s.Add({.start = 0, .length = 0.9, .freqFrom = 620, .freqTo = 140, .wave = Wave::Triangle, .decay = 0.5,
         .vibratoHz = 7, .vibratoDepth = 0.03});
  s.Add({.start = 0, .length = 0.9, .freqFrom = 310, .freqTo = 70, .volume = 0.4, .decay = 0.5});
  return s.Finish();
}

std::vector<double> DieDrown() {  // drowning: bubbles rising while the tone sinks
  Sound s(1.1);
  const double at[] = {0.0, 0.09, 0.16, 0.27, 0.35, 0.47, 0.58, 0.7, 0.84};
  for (int i = 0; i < 9; ++i) {
    // The bubble pitch falls by 18 Hz per bubble, and (i % 3) * 40 lifts every second and third
    // bubble so they don't fall evenly: 300, 322, 344, 246 Hz and so on. Each bubble glides up to
    // 2.6 times its start, and the volume drops from 0.8 to 0.4 at the ninth.
    double base = 300 - i * 18 + (i % 3) * 40;
    s.Add({.start = at[i], .length = 0.07, .freqFrom = base, .freqTo = base * 2.6, .volume = 0.8 - i * 0.05,
           .decay = 0.04});
  }
  s.Add({.start = 0, .length = 1.1, .freqFrom = 260, .freqTo = 90, .volume = 0.35, .attack = 0.05, .decay = 0.6,
         .vibratoHz = 5, .vibratoDepth = 0.08});
  return s.Finish();
}

std::vector<double> DieCrush() {  // crushed: a crunch and a deep thud
  Sound s(0.7);
  s.Noise(0, 0.35, 1.0, 0.55, 0.07);
  s.Add({.start = 0, .length = 0.6, .freqFrom = 110, .freqTo = 38, .volume = 1.0, .decay = 0.18});
  s.Add({.start = 0.02, .length = 0.12, .freqFrom = 180, .freqTo = 90, .wave = Wave::Square, .volume = 0.35,
         .decay = 0.04});
  s.Noise(0.12, 0.2, 0.35, 0.3, 0.05);
  return s.Finish();
}

std::vector<double> DieDrone() {  // caught by a drone: a buzzing zap falling away
  Sound s(0.8);
  s.Add({.start = 0, .length = 0.8, .freqFrom = 1400, .freqTo = 90, .wave = Wave::Square, .volume = 0.8,
         .decay = 0.45, .tremoloHz = 28});
  s.Add({.start = 0, .length = 0.3, .freqFrom = 2000, .freqTo = 600, .volume = 0.3, .decay = 0.1});
  return s.Finish();
}

std::vector<double> Warning() {  // leaving the game: two falling beeps
  Sound s(0.5);
  s.Add({.start = 0, .length = 0.18, .freqFrom = 880, .freqTo = 880, .wave = Wave::Square, .volume = 0.7,
         .attack = 0.006});
  s.Add({.start = 0.24, .length = 0.22, .freqFrom = 660, .freqTo = 660, .wave = Wave::Square, .volume = 0.7,
         .attack = 0.006});
  return s.Finish();
}

std::vector<double> Info() {  // something to see: a soft rising ding-dong
  Sound s(0.6);
  s.Add({.start = 0, .length = 0.35, .freqFrom = 659.25, .freqTo = 659.25, .attack = 0.01, .decay = 0.15});
  s.Add({.start = 0.14, .length = 0.46, .freqFrom = 987.77, .freqTo = 987.77, .attack = 0.01, .decay = 0.2});
  s.Add({.start = 0.14, .length = 0.3, .freqFrom = 1975.5, .freqTo = 1975.5, .volume = 0.15, .decay = 0.08});
  return s.Finish();
}

std::vector<double> Menu() {  // a launcher button: a short woody blip
  Sound s(0.12);
  s.Add({.start = 0, .length = 0.12, .freqFrom = 520, .freqTo = 780, .wave = Wave::Triangle, .attack = 0.002,
         .decay = 0.035});
  s.Noise(0, 0.01, 0.15, 0.6, 0.003);
  return s.Finish();
}

std::vector<double> Default() {  // stands in for a missing effect: a gentle beep
  Sound s(0.22);
  s.Add({.start = 0, .length = 0.22, .freqFrom = 440, .freqTo = 440, .attack = 0.008, .decay = 0.1});
  s.Add({.start = 0, .length = 0.22, .freqFrom = 880, .freqTo = 880, .volume = 0.2, .attack = 0.008, .decay = 0.06});
  return s.Finish();
}

}  // namespace

// The list is built once on first call, and the same reference is returned afterwards. Every name
// here has a branch in MakeEffect.
const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = {"click", "door",    "end",  "die0", "die1",    "die2",
                                                  "die3",  "warning", "info", "menu", "default"};
  return names;
}

// Effects are rebuilt on every call. A name that matches no branch throws std::invalid_argument
// rather than falling back to Default.
std::vector<double> MakeEffect(const std::string& name) {
  if (name == "click") return Click();
  if (name == "door") return Door();
  if (name == "end") return End();
  if (name == "die0") return DieOther();
  if (name == "die1") return DieDrown();
  if (name == "die2") return DieCrush();
  if (name == "die3") return DieDrone();
  if (name == "warning") return Warning();
  if (name == "info") return Info();
  if (name == "menu") return Menu();
  if (name == "default") return Default();
  throw std::invalid_argument("no effect called " + name);
}

}  // namespace orch::assets
