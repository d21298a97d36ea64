/*
 * Fixture steps shared by the bad-input tables: MakeUnreadable takes a file's permissions away,
 * TearDown compares the sandbox with its sealed snapshot, and Garbage draws fixed bytes from a
 * fixed-seed xorshift.
 */
#include "bad_input.h"

#include <fstream>

#include "support/level_builder.h"

namespace orch::test {
namespace fs = std::filesystem;

void BadInput::MakeUnreadable(const fs::path& file) {
  fs::permissions(file, fs::perms::none);
  // Emplaced once per case and held until the fixture goes, so the powers stay set aside past this
  // call.
  if (!held_) held_.emplace();
  // Checked only after the powers are set aside, since a superuser could otherwise still open it.
  EXPECT_FALSE(std::ifstream(file)) << file << " can still be read: the case would test nothing";
}

void BadInput::TearDown() {
  ASSERT_TRUE(box.sealed()) << "the case never sealed its sandbox";
  for (const std::string& change : box.ChangesOutside({h.programDir(), SettingsFolder()})) {
    ADD_FAILURE() << "outside the program's folders: " << change;
  }
}

std::string Garbage(size_t count) {
  std::string bytes;
  uint32_t state = 0x2545F491u;
  while (bytes.size() < count) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    unsigned char c = static_cast<unsigned char>(state & 0xFF);
    // Printable ASCII holds every character of a number and the quote; the
    // carriage return ends a field.
    if ((c >= 0x20 && c < 0x7F) || c == '\r') continue;
    bytes.push_back(static_cast<char>(c));
  }
  if (!bytes.empty()) bytes[0] = '\0';
  return bytes;
}

std::string BitmapBytes(const Harness& h) { return ReadFile(h.programDir() + "/gfx/tiles.bmp"); }

}  // namespace orch::test
