#pragma once
// Reads the facts of a Standard MIDI File the tests check: its format, its
// length in seconds (following tempo changes), its instruments and notes.
#include <map>
#include <set>
#include <string>

namespace orch::test {

struct SmfFacts {
  bool valid = false;
  std::string error;
  int format = -1;
  int tracks = 0;
  double seconds = 0;               // from the start to the last event
  std::set<int> programs;           // General MIDI programs used, 0..127
  std::map<int, int> notesByChannel;  // note-ons per channel 0..15
};

SmfFacts ReadSmf(const std::string& path);

}  // namespace orch::test
