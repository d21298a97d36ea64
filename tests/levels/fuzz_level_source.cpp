// Feeds arbitrary bytes to the level source reader and to the level file
// reader. Each either reads the input or refuses it with its own error; what
// it reads must come back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/level_file.h"
#include "levels/level_source.h"

namespace {

using namespace orch::levels;

bool Same(const LevelData& a, const LevelData& b) {
  return a.note == b.note && a.text1 == b.text1 && a.text2 == b.text2 && a.tileset == b.tileset &&
         a.music == b.music && a.note2 == b.note2 && a.font == b.font && a.tiles == b.tiles &&
         a.links == b.links && a.triggers == b.triggers && a.scripts == b.scripts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    LevelData level = ParseLevelSource(input);
    if (!Same(ParseLevelSource(WriteLevelSource(level)), level)) std::abort();
    LevelData compiled = ParseLevelFile(LevelFileBytes(level));
    compiled.scripts = level.scripts;
    if (!Same(compiled, level)) std::abort();
  } catch (const SourceError&) {
  }
  try {
    LevelData level = ParseLevelFile(input);
    if (!Same(ParseLevelFile(LevelFileBytes(level)), level)) std::abort();
  } catch (const FileError&) {
  }
  return 0;
}
