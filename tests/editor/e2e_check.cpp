// Reads a saved level file with the game's own loader, as level 1 of a
// headless game on the built program's pictures, and checks cells of it.
//
//   editor_e2e_check <program folder> <level file> <column>,<row>=<code>...
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "support/harness.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <program folder> <level file> <column>,<row>=<code>...\n", argv[0]);
    return 2;
  }
  try {
    orch::test::Harness h;
    h.CopyProgramData(argv[1]);
    std::filesystem::copy_file(argv[2], h.levelDir() + "/1.Orl", std::filesystem::copy_options::overwrite_existing);
    if (h.Start(1) != orch::test::Outcome::kGoesOn) {
      std::fprintf(stderr, "the game did not load the level\n");
      return 1;
    }
    int status = 0;
    for (int i = 3; i < argc; ++i) {
      int column = 0, row = 0, code = 0;
      if (std::sscanf(argv[i], "%d,%d=%d", &column, &row, &code) != 3) {
        std::fprintf(stderr, "not a cell: %s\n", argv[i]);
        return 2;
      }
      const int found = h.world().TileMap(column, row);
      if (found != code) {
        std::fprintf(stderr, "cell %d,%d holds %d, not %d\n", column, row, found, code);
        status = 1;
      }
    }
    std::printf("the game loaded \"%s\"\n", h.world().LevelText1.c_str());
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "check failed: %s\n", e.what());
    return 1;
  }
}
