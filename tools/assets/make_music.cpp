// Writes every piece of music into <program dir>/midi as tune<n>.mid.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tunes.h"

using namespace orch::assets;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program dir>\n", argv[0]);
    return 2;
  }
  try {
    std::string dir = std::string(argv[1]) + "/midi";
    std::filesystem::create_directories(dir);
    int n = 0;
    // Numbers start at 1 and follow the order of Tunes(); a failing save stops the rest and the
    // tool exits with 1.
    for (const auto& tune : Tunes()) SaveSmf(Compose(tune), dir + "/tune" + std::to_string(++n) + ".mid");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_music: %s\n", e.what());
    return 1;
  }
  return 0;
}
