#pragma once
// What every table of bad input shares: a game harness whose program folder
// lies inside a sandbox tree, and, after every case, the check that nothing
// outside the program folder and the settings folder was created, changed or
// removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/world_state.h"
#include "read_permissions.h"
#include "sandbox.h"
#include "support/harness.h"

namespace orch::test {

class BadInput : public ::testing::Test {
 public:
  // The folder that holds the program folder: where a name that climbs out
  // of gfx, midi, scripts or profiles with "../../" lands.
  std::filesystem::path Beside() const { return std::filesystem::path(h.programDir()).parent_path(); }
  // Where the settings store keeps its file.
  std::filesystem::path SettingsFolder() const { return box.configDir() / "Orchardia"; }

  // Makes the file unreadable by its owner and everyone else, and holds the
  // rest of the case to that, also when the tests run as the superuser.
  void MakeUnreadable(const std::filesystem::path& file);

  Sandbox box;  // first: the harness makes its program folder inside it
  Harness h;
  WorldState& w = World();

 protected:
  // The case's own files are in place: from here on nothing outside the
  // program folder and the settings folder may change.
  void Seal() { box.Seal(); }
  void TearDown() override;

 private:
  std::optional<PermissionsHeld> held_;  // from the first unreadable file to the end of the case
};

// Bytes no editor writes: NUL first, then control characters and bytes
// above 127, but no carriage return and nothing printable, so no quote and
// nothing of a number. The same count always gives the same bytes.
std::string Garbage(size_t count);

// A valid 24-bit bitmap file's bytes (a copy of the fixture tileset).
std::string BitmapBytes(const Harness& h);

}  // namespace orch::test
