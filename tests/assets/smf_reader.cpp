/*
 * Parses a Standard MIDI File that is read whole into memory, through a bounds-checked cursor that
 * throws on any read past the end. ReadSmf checks the MThd header and walks each MTrk chunk event
 * by event, keeping running status, collecting program changes, counting note-ons per channel and
 * gathering tempo changes. Any thrown error becomes the error text, and valid stays false. Finally
 * the latest track-end tick is turned into seconds by stepping through the tempo changes in tick
 * order.
 */
#include "smf_reader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace orch::test {

namespace {

struct Cursor {
  const std::vector<uint8_t>& d;
  size_t p;
  uint8_t Byte() {
    if (p >= d.size()) throw std::runtime_error("file ends early");
    return d[p++];
  }
  uint32_t Big(int n) {
    uint32_t v = 0;
    while (n-- > 0) v = (v << 8) | Byte();
    return v;
  }
  // Reads up to four 7-bit groups, where a set high bit means more follow. For example, 0x81 0x00
  // gives (1<<7)|0 = 128. A fourth byte that still has its high bit set throws.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    throw std::runtime_error("bad variable-length number");
  }
};

}  // namespace

SmfFacts ReadSmf(const std::string& path) {
  SmfFacts f;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    Cursor c{d, 0};
    if (c.Big(4) != 0x4D546864 || c.Big(4) != 6) throw std::runtime_error("no MThd header");
    f.format = static_cast<int>(c.Big(2));
    f.tracks = static_cast<int>(c.Big(2));
    uint32_t division = c.Big(2);
    // A set top bit means SMPTE timing rather than ticks per quarter, which the seconds formula
    // cannot use, and zero would divide by zero.
    if (division == 0 || (division & 0x8000)) throw std::runtime_error("unsupported time division");
    std::vector<std::pair<uint32_t, uint32_t>> tempos;  // tick, microseconds per quarter
    uint32_t lastTick = 0;
    for (int t = 0; t < f.tracks; ++t) {
      if (c.Big(4) != 0x4D54726B) throw std::runtime_error("no MTrk chunk");
      uint32_t length = c.Big(4);
      size_t end = c.p + length;
      uint32_t tick = 0;
      uint8_t status = 0;
      bool ended = false;
      while (c.p < end) {
        tick += c.VarLen();
        uint8_t b = c.Byte();
        if (b == 0xFF) {
          uint8_t type = c.Byte();
          uint32_t len = c.VarLen();
          // Only a three-byte Set Tempo meta is kept; the data of every other meta is skipped by
          // its length.
          if (type == 0x51 && len == 3) tempos.push_back({tick, c.Big(3)});
          else c.p += len;
          if (type == 0x2F) ended = true;
          continue;
        }
        if (b == 0xF0 || b == 0xF7) {
          c.p += c.VarLen();
          continue;
        }
        uint8_t first;
        if (b & 0x80) {
          status = b;
          first = c.Byte();
        } else {
          if (status == 0) throw std::runtime_error("running status without a status");
          first = b;
        }
        int kind = status & 0xF0, channel = status & 0x0F;
        if (kind == 0xC0) f.programs.insert(first);
        // Program change and channel pressure carry one data byte; every other channel message
        // carries two. A note-on with velocity 0 is not counted.
        if (kind != 0xC0 && kind != 0xD0) {
          uint8_t second = c.Byte();
          if (kind == 0x90 && second > 0) ++f.notesByChannel[channel];
        }
      }
      if (!ended) throw std::runtime_error("track without End of Track");
      lastTick = std::max(lastTick, tick);
    }
    std::sort(tempos.begin(), tempos.end());
    double seconds = 0;
    uint32_t at = 0, usPerQuarter = 500000;
    for (auto [tick, us] : tempos) {
      if (tick > lastTick) break;
      // For example, 96 ticks at 96 per quarter and the default 500000 µs per quarter come to 0.5
      // s.
      seconds += (tick - at) * 1e-6 * usPerQuarter / division;
      at = tick;
      usPerQuarter = us;
    }
    f.seconds = seconds + (lastTick - at) * 1e-6 * usPerQuarter / division;
    f.valid = true;
  } catch (const std::exception& e) {
    f.error = e.what();
  }
  return f;
}

}  // namespace orch::test
