/*
 * Builds Standard MIDI Files. MidiTrack collects events in any order, each with a tick, an order
 * rank and its bytes. Encode sorts them by tick and then by rank and writes them with delta times.
 * SaveSmf writes a format 1 header with kTicksPerQuarter, then one chunk per track in the order
 * given.
 */
#include "smf_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace orch::assets {

namespace {

// Writes v as a MIDI variable-length number: 7 bits per byte, most significant first, with the top
// bit set on every byte but the last. 200 becomes 0x81 0x48, and five bytes cover any 32-bit
// value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
  while (n > 0) out.push_back(buf[--n]);
}

void PutBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// MIDI data bytes must keep their top bit clear, so values are clamped into 0..127.
uint8_t Data(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Name(const std::string& name) {
  std::vector<uint8_t> b = {0xFF, 0x03};
  PutVarLen(b, static_cast<uint32_t>(name.size()));
  b.insert(b.end(), name.begin(), name.end());
  events_.push_back({0, 0, b});
}

void MidiTrack::Tempo(uint32_t tick, double bpm) {
  std::vector<uint8_t> b = {0xFF, 0x51, 0x03};
  // Tempo is stored as microseconds per quarter note: 100 bpm gives 600000.
  PutBig(b, static_cast<uint32_t>(std::lround(60'000'000.0 / bpm)), 3);
  events_.push_back({tick, 0, b});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
  events_.push_back({tick, 2, {static_cast<uint8_t>(0xC0 | channel), Data(program)}});
}

void MidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick, 2, {static_cast<uint8_t>(0xB0 | channel), Data(controller), Data(value)}});
}

void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // A note-on velocity of 0 would mean note-off, so at least 1 is sent; the note-off comes at
  // least one tick after the note-on.
  events_.push_back({tick, 3, {static_cast<uint8_t>(0x90 | channel), Data(key), Data(std::max(1, velocity))}});
  events_.push_back({tick + std::max<uint32_t>(1, length), 1, {static_cast<uint8_t>(0x80 | channel), Data(key), 64}});
}

uint32_t MidiTrack::LastTick() const {
  uint32_t last = 0;
  // Note-off ticks are included, so the result is where the last note ends; an empty track gives
  // 0.
  for (const auto& e : events_) last = std::max(last, e.tick);
  return last;
}

std::vector<uint8_t> MidiTrack::Encode() const {
  // At the same tick, ranks order events as meta 0, note-off 1, program and controller 2, note-on
  // 3, so a note that ends where a repeat of it begins is released before the new one sounds;
  // stable_sort keeps insertion order among equal ranks.
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
  std::vector<uint8_t> out;
  uint32_t now = 0;
  for (const auto& e : sorted) {
    PutVarLen(out, e.tick - now);
    now = e.tick;
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  }
  // End-of-track meta event, at zero delta after the last event.
  out.insert(out.end(), {0x00, 0xFF, 0x2F, 0x00});
  return out;
}

void SaveSmf(const std::vector<MidiTrack>& tracks, const std::string& path) {
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
  PutBig(file, 6, 4);
  PutBig(file, 1, 2);  // format 1
  PutBig(file, static_cast<uint32_t>(tracks.size()), 2);
  PutBig(file, kTicksPerQuarter, 2);
  for (const auto& t : tracks) {
    std::vector<uint8_t> body = t.Encode();
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    PutBig(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Checking the stream after the write also catches a file that could not be opened.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace orch::assets
