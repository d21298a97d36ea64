#pragma once
// Standard MIDI Files (format 1): tracks of timed events, written with
// running delta times.
#include <cstdint>
#include <string>
#include <vector>

namespace orch::assets {

constexpr int kTicksPerQuarter = 480;

class MidiTrack {
 public:
  void Name(const std::string& name);
  void Tempo(uint32_t tick, double bpm);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  // A note from `tick` lasting `length` ticks.
  void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
  // Encoded track chunk body, events in time order, ended by End of Track.
  std::vector<uint8_t> Encode() const;
  uint32_t LastTick() const;

 private:
  struct Event {
    uint32_t tick;
    int order;  // at one tick: meta first, then note-offs, then the rest
    std::vector<uint8_t> bytes;
  };
  std::vector<Event> events_;
};

// Throws std::runtime_error when the file cannot be written.
void SaveSmf(const std::vector<MidiTrack>& tracks, const std::string& path);

}  // namespace orch::assets
