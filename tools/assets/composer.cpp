/*
 * Composes a tune from a TuneStyle as five MIDI tracks: a name and tempo track, then lead, chords,
 * bass and drums. MakePlan picks the section order from the target length and the tempo. Compose
 * walks the sections bar by bar, writing chord and bass bars from the verse or bridge progression,
 * eight-bar melodies from seeded Dice, and drum bars. The outro ends on held notes. Degrees are
 * steps of the style's scale, and Key turns them into MIDI keys. ComposedSeconds composes the tune
 * and converts its last tick into seconds.
 */
#include "composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drum_parts.h"

namespace orch::assets {

namespace {

constexpr uint32_t kEighth = kTicksPerQuarter / 2;
constexpr uint32_t kBar = kTicksPerQuarter * 4;
constexpr int kLead = 0, kChords = 1, kBass = 2, kDrums = 9;

// A small deterministic random source.
class Dice {
 public:
  // The seed is spread by a multiply and an offset before the xorshift steps in Next.
  explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  // The resolution is 1/10000, so Chance(0.75) is true for 7500 of the 10000 remainders.
  bool Chance(double p) { return (Next() % 10000) < p * 10000; }

 private:
  uint32_t s_;
};

int Key(const TuneStyle& s, int degree) {
  // Floor division sends negative degrees down an octave. Degree -1 becomes root - 12 + scale[6],
  // so scale needs seven entries.
  int octave = static_cast<int>(std::floor(degree / 7.0));
  return s.root + 12 * octave + s.scale[static_cast<size_t>(degree - 7 * octave)];
}

enum class Section { Intro, A, A2, B, Outro };

struct Plan {
  std::vector<Section> sections;
  int bars = 0;
};

// An intro lasts 4 bars, an outro 2, and every other section 8.
int BarsOf(Section s) { return s == Section::Intro ? 4 : s == Section::Outro ? 2 : 8; }

Plan MakePlan(const TuneStyle& style) {
  double barSeconds = 240.0 / style.bpm;
  double target = std::clamp(style.seconds, 65.0, 115.0);
  // The 6 is the intro's and outro's bars together, and 8 is the bars per middle section. At 120
  // bpm a bar is 2 s and a target of 90 s gives 5 middle sections. The range is 4 to 6, so 5
  // stays, giving 46 bars and 92 s.
  int middle = static_cast<int>(std::lround((target / barSeconds - 6) / 8));
  int lowest = static_cast<int>(std::ceil((62 / barSeconds - 6) / 8));
  int highest = static_cast<int>(std::floor((118 / barSeconds - 6) / 8));
  // There are always at least 2 middle sections.
  middle = std::clamp(middle, std::max(2, lowest), std::max(2, highest));
  static constexpr Section kCycle[] = {Section::A, Section::A2, Section::B, Section::A};
  Plan p;
  p.sections.push_back(Section::Intro);
  // The middle sections follow the cycle A, A2, B, A and repeat it.
  for (int i = 0; i < middle; ++i) p.sections.push_back(kCycle[i % 4]);
  p.sections.push_back(Section::Outro);
  for (Section s : p.sections) p.bars += BarsOf(s);
  return p;
}

struct Beat {
  int at, length;  // in eighths within the bar
};

const std::vector<Beat>& Rhythm(int which) {
  static const std::vector<Beat> kRhythms[] = {
      {{0, 2}, {2, 2}, {4, 2}, {6, 2}},
      {{0, 3}, {3, 1}, {4, 4}},
      {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
      {{0, 4}, {4, 2}, {6, 2}},
      {{0, 2}, {2, 1}, {3, 1}, {4, 4}},
      {{0, 2}, {3, 1}, {4, 2}, {6, 2}},
  };
  // Each of the six patterns fills the bar's eight eighths, and which wraps modulo 6.
  return kRhythms[which % 6];
}

// The degree of the chord tone of `chord` nearest to `from`.
int NearestChordTone(int chord, int from, int lean) {
  // The search covers degrees within 4 of from for the chord's root, third or fifth (rel 0, 2, 4).
  // Distance is doubled, plus 1 for moving against lean, so ties go the way of lean. For example,
  // chord 0, from 3 and lean 1 pick 4 over 2.
  int best = from, bestDistance = 1000;
  for (int d = from - 4; d <= from + 4; ++d) {
    int rel = ((d - chord) % 7 + 7) % 7;
    if (rel != 0 && rel != 2 && rel != 4) continue;
    int distance = std::abs(d - from) * 2 + ((d - from) * lean < 0 ? 1 : 0);
    if (distance < bestDistance) bestDistance = distance, best = d;
  }
  return best;
}

// Eight bars of melody over `chords`; the same seed gives the same tune.
// With `answer` set, the second half takes a different turn.
void Melody(MidiTrack& t, const TuneStyle& s, const std::vector<int>& chords, uint32_t bar0, uint32_t seed,
            uint32_t answer = 0) {
  Dice dice(seed);
  // The two motifs choose the rhythms of the even and the odd bars.
  int motif[2] = {dice.Below(6), dice.Below(6)};
  int degree = 9, lean = 1;
  for (int bar = 0; bar < 8; ++bar) {
    // A2 gets the same first half as A, since both use the same seed. In bar 4 the Dice restarts
    // from answer and the odd-bar rhythm changes.
    if (bar == 4 && answer != 0) {
      dice = Dice(answer);
      motif[1] = dice.Below(6);
    }
    int chord = chords[static_cast<size_t>(bar)];
    bool cadence = bar == 3 || bar == 7;
    // Cadence bars 3 and 7 use a quarter note followed by a note lasting the rest of the bar.
    std::vector<Beat> beats = cadence ? std::vector<Beat>{{0, 2}, {2, 6}} : Rhythm(motif[bar % 2]);
    for (size_t i = 0; i < beats.size(); ++i) {
      const Beat& b = beats[i];
      bool strong = b.at == 0 || b.at == 4;
      if (strong || (cadence && i + 1 == beats.size())) {
        // The last note of bar 7 is drawn to chord 0, so the phrase ends on the tonic chord.
        degree = NearestChordTone(bar == 7 && i + 1 == beats.size() ? 0 : chord, degree, lean);
      } else {
        degree += lean * (dice.Chance(0.75) ? 1 : 2);
      }
      // The direction turns back above degree 14 or below 6, with a 20% chance of a random flip.
      // The degree is then held to 4..16.
      if (degree > 14) lean = -1;
      if (degree < 6) lean = 1;
      if (dice.Chance(0.2)) lean = -lean;
      degree = std::clamp(degree, 4, 16);
      // A skipped note has already moved the degree and the dice, so the line carries on from
      // where it would have been.
      if (!strong && !cadence && dice.Chance(0.08)) continue;  // a breath
      uint32_t at = bar0 + static_cast<uint32_t>(bar) * kBar + static_cast<uint32_t>(b.at) * kEighth;
      // Notes sound for 9/10 of their slot, leaving a short gap before the next.
      uint32_t length = static_cast<uint32_t>(b.length) * kEighth * 9 / 10;
      t.Note(at, length, kLead, Key(s, degree), strong ? 100 : 84);
    }
  }
}

void ChordBar(MidiTrack& t, const TuneStyle& s, int chord, uint32_t at, int velocity) {
  int tones[4] = {Key(s, chord), Key(s, chord + 2), Key(s, chord + 4), Key(s, chord + 7)};
  // Any tone more than 7 semitones above the root drops an octave.
  for (int& k : tones) k -= (k - s.root > 7) ? 12 : 0;  // keep the voicing close to the tonic
  switch (s.chords) {
    case ChordFeel::Arpeggio: {
      static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
      for (int i = 0; i < 8; ++i) t.Note(at + i * kEighth, kEighth * 2, kChords, tones[kOrder[i]], velocity - (i % 2) * 10);
      break;
    }
    case ChordFeel::Pad:
      for (int i = 0; i < 3; ++i) t.Note(at, kBar - 20, kChords, tones[i], velocity - 20);
      break;
    case ChordFeel::Pulse:
      for (int e = 0; e < 8; ++e)
        for (int i = 0; i < 3; ++i) t.Note(at + e * kEighth, kEighth * 2 / 3, kChords, tones[i], velocity - (e % 2) * 15);
      break;
    case ChordFeel::HalfNotes:
      for (int h = 0; h < 2; ++h)
        for (int i = 0; i < 3; ++i) t.Note(at + h * 4 * kEighth, 4 * kEighth - 30, kChords, tones[i], velocity - 15);
      break;
    case ChordFeel::Offbeat:
      for (int q : {1, 3})
        for (int i = 0; i < 3; ++i) t.Note(at + q * 2 * kEighth, kEighth, kChords, tones[i], velocity - 10);
      break;
  }
}

void BassBar(MidiTrack& t, const TuneStyle& s, int chord, int next, uint32_t at) {
  int root = Key(s, chord) - 24, fifth = Key(s, chord + 4) - 24, third = Key(s, chord + 2) - 24;
  while (root < 33) root += 12, fifth += 12, third += 12;
  switch (s.bass) {
    case BassFeel::Halves:
      t.Note(at, 4 * kEighth - 20, kBass, root, 100);
      t.Note(at + 4 * kEighth, 4 * kEighth - 20, kBass, fifth, 90);
      break;
    case BassFeel::Walking: {
      // The approach note is one semitone below the next chord's root, raised an octave once if
      // that root is below 33.
      int approach = Key(s, next) - 24 + (Key(s, next) - 24 < 33 ? 12 : 0) - 1;
      int keys[4] = {root, third, fifth, approach};
      for (int q = 0; q < 4; ++q) t.Note(at + q * 2 * kEighth, 2 * kEighth - 20, kBass, keys[q], q == 0 ? 100 : 85);
      break;
    }
    case BassFeel::Eighths:
      for (int e = 0; e < 8; ++e) t.Note(at + e * kEighth, kEighth - 20, kBass, e == 6 ? root + 12 : root, e % 2 ? 85 : 105);
      break;
    case BassFeel::Wholes:
      t.Note(at, kBar - 30, kBass, root, 90);
      break;
    case BassFeel::OomPah:
      for (int q = 0; q < 4; q += 2) t.Note(at + q * 2 * kEighth, 2 * kEighth - 40, kBass, q == 0 ? root : fifth, 100);
      break;
  }
}

}  // namespace

std::vector<MidiTrack> Compose(const TuneStyle& s) {
  Plan plan = MakePlan(s);
  // Track 0 holds only the title and tempo, and tracks 1 to 4 hold the instruments.
  std::vector<MidiTrack> tracks(5);
  tracks[0].Name(s.title);
  tracks[0].Tempo(0, s.bpm);
  const char* names[] = {"Lead", "Chords", "Bass", "Drums"};
  const int channels[] = {kLead, kChords, kBass, kDrums};
  const int programs[] = {s.leadProgram, s.chordProgram, s.bassProgram, 0};
  const int volumes[] = {104, 80, 100, 92};
  const int pans[] = {72, 52, 64, 64};
  for (int i = 0; i < 4; ++i) {
    MidiTrack& t = tracks[static_cast<size_t>(i) + 1];
    t.Name(names[i]);
    // The drums on channel 9 get no program change. Controllers 7, 10 and 91 set volume, pan and
    // reverb.
    if (channels[i] != kDrums) t.Program(0, channels[i], programs[i]);
    t.Control(0, channels[i], 7, volumes[i]);
    t.Control(0, channels[i], 10, pans[i]);
    t.Control(0, channels[i], 91, 48);  // reverb
  }
  MidiTrack& lead = tracks[1];
  MidiTrack& chords = tracks[2];
  MidiTrack& bass = tracks[3];
  MidiTrack& drums = tracks[4];

  uint32_t bar0 = 0;
  for (Section section : plan.sections) {
    int bars = BarsOf(section);
    const std::vector<int>& prog = section == Section::B ? s.bridge : s.verse;
    if (section == Section::Outro) {
      // The outro holds triad degrees 0, 2 and 4 and the bass tonic for two bars, with the lead an
      // octave above the root.
      for (int i = 0; i < 3; ++i) chords.Note(bar0, 2 * kBar - 60, kChords, Key(s, 2 * i), 70);
      bass.Note(bar0, 2 * kBar - 60, kBass, Key(s, 0) - 24 + (Key(s, 0) - 24 < 33 ? 12 : 0), 95);
      lead.Note(bar0, 2 * kBar - 60, kLead, Key(s, 7), 90);
      DrumEnding(drums, bar0);
      bar0 += static_cast<uint32_t>(bars) * kBar;
      continue;
    }
    // Every A section uses seed * 7 + 1, so each repeat of A plays the same melody.
    if (section == Section::A) Melody(lead, s, prog, bar0, s.seed * 7 + 1);
    if (section == Section::A2) Melody(lead, s, prog, bar0, s.seed * 7 + 1, s.seed * 7 + 2);
    if (section == Section::B) Melody(lead, s, prog, bar0, s.seed * 7 + 3);
    for (int bar = 0; bar < bars; ++bar) {
      // The progression is read modulo 8, and the intro uses its first four chords.
      int chord = prog[static_cast<size_t>(bar % 8)];
      int next = prog[static_cast<size_t>((bar + 1) % 8)];
      uint32_t at = bar0 + static_cast<uint32_t>(bar) * kBar;
      ChordBar(chords, s, chord, at, section == Section::Intro ? 70 : 84);
      BassBar(bass, s, chord, next, at);
      // first marks the opening bar of every section except the intro.
      bool first = bar == 0 && section != Section::Intro;
      bool last = bar == bars - 1;
      DrumBar(drums, s.drums, at, first, last, section == Section::Intro && bar < 2);
    }
    bar0 += static_cast<uint32_t>(bars) * kBar;
  }
  return tracks;
}

double ComposedSeconds(const TuneStyle& s) {
  uint32_t last = 0;
  for (const auto& t : Compose(s)) last = std::max(last, t.LastTick());
  // Ticks are converted to quarters, then to seconds at 60 / bpm each, so 8 quarters at 120 bpm
  // give 4 s.
  return last / static_cast<double>(kTicksPerQuarter) * 60.0 / s.bpm;
}

}  // namespace orch::assets
