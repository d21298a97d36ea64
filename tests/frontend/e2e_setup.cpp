// Prepares a program directory for the end-to-end launcher test: the small
// test pictures the game needs, and a level folder "e2e-levels" holding one
// level in which three steps to the right collect three 5-point items and
// end at a wall, however long the key is held; and a level of its own in
// "e2e-one-level", whose exit lies behind a door that only the script in
// that folder's scripts/ opens, as the player passes by.
#include <cstdio>
#include <exception>
#include <string>

#include "support/fixture_gfx.h"
#include "support/level_builder.h"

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

    orch::test::LevelBuilder alone;
    alone.Map({
        "########",
        "#P..D.X#",
        "########",
    });
    alone.Link(4, 1, 5);
    alone.Script(2, 1, 301);
    alone.Write(dir + "/e2e-one-level/walk to the exit.Orl");
    orch::test::WriteFile(dir + "/e2e-one-level/scripts/301.ORS", "2\r\nSET_V 5\r\nO_DOR\r\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "e2e set-up failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
