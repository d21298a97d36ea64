// Prepares a program directory for the end-to-end launcher test: the small
// test pictures the game needs, and a level folder "e2e-levels" holding one
// level in which three steps to the right collect three 5-point items and
// end at a wall, however long the key is held; and a level of its own in
// "e2e-one-level", whose exit lies behind a door that only the script in
// that folder's scripts/ opens, as the player passes by (and a second level
// there whose script shows a message box before it opens the door); a level folder
// "e2e-last-level" whose only level has its exit one step to the right, so
// that a game of it ends in the completion screen; and a quiet end sound of
// 30 seconds in "e2e-sounds", longer than any test waits for the program.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "support/fixture_gfx.h"
#include "support/level_builder.h"

namespace {

// A WAV file of 8-bit mono samples at 11025 Hz: a soft hum of the given length.
std::string LongQuietWav(int seconds) {
  const uint32_t rate = 11025;
  const uint32_t samples = rate * static_cast<uint32_t>(seconds);
  std::string bytes;
  auto word = [&bytes](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  bytes += "RIFF";
  word(36 + samples, 4);
  bytes += "WAVEfmt ";
  word(16, 4);
  word(1, 2);  // PCM
  word(1, 2);  // mono
  word(rate, 4);
  word(rate, 4);  // bytes a second
  word(1, 2);     // block size
  word(8, 2);     // bits a sample
  bytes += "data";
  word(samples, 4);
  for (uint32_t i = 0; i < samples; ++i) bytes.push_back(static_cast<char>((i / 50) % 2 ? 132 : 124));
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program directory>\n", argv[0]);
    return 2;
  }
  try {
    const std::string dir = argv[1];
    orch::test::WriteFixtureGfx(dir);
    orch::test::LevelBuilder level;
    level.Map({
        "########",
        "#P111#.#",
        "########",
    });
    level.Write(dir + "/e2e-levels/1.Orl");
    level.Write(dir + "/e2e-levels/2.Orl");

    // A walk to an exit behind a door that the stone on the way opens by
    // running the given script.
    auto walkPastAStone = [&dir](const std::string& name, int script, const std::string& lines) {
      orch::test::LevelBuilder walk;
      walk.Map({
          "########",
          "#P..D.X#",
          "########",
      });
      walk.Link(4, 1, 5);
      walk.Script(2, 1, script);
      walk.Write(dir + "/e2e-one-level/" + name + ".Orl");
      orch::test::WriteFile(dir + "/e2e-one-level/scripts/" + std::to_string(script) + ".ORS", lines);
    };
    walkPastAStone("walk to the exit", 301, "2\r\nSET_V 5\r\nO_DOR\r\n");
    // The same walk with a message box on the way: the stone speaks before
    // it opens the door.
    walkPastAStone("a message on the way", 302, "4\r\nSET_S 302\r\nS_MSG The door opens.\r\nSET_V 5\r\nO_DOR\r\n");

    orch::test::LevelBuilder last;
    last.Map({
        "####",
        "#PX#",
        "####",
    });
    last.Write(dir + "/e2e-last-level/1.Orl");
    orch::test::WriteFile(dir + "/e2e-sounds/end.wav", LongQuietWav(30));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "e2e set-up failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
