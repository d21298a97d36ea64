// Writes every sound effect into <program dir>/sound as a wave file.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "sounds.h"
#include "wav_file.h"

using namespace orch::assets;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program dir>\n", argv[0]);
    return 2;
  }
  try {
    std::string dir = std::string(argv[1]) + "/sound";
    std::filesystem::create_directories(dir);
    // Each file is named after its effect; the first failure stops the rest and the tool exits
    // with 1.
    for (const auto& name : EffectNames()) SaveWav(MakeEffect(name), dir + "/" + name + ".wav");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
