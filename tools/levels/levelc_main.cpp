// orch-levelc: turns level sources into the game's level and script files,
// and level files back into sources.
//
//   orch-levelc compile <source> <level.Orl> [<scripts folder>]
//   orch-levelc decompile <level.Orl> <source> [<scripts folder>]
//   orch-levelc format <source>
//   orch-levelc check <source>...
//   orch-levelc figures [--jitter <replays>] <folder> | <level> <solution> [<scripts folder>]
//   orch-levelc table [--jitter <replays>] <folder>
//   orch-levelc solve <level source or level.Orl> [<scripts folder>]
//
// Nothing is written unless the whole input is sound; every output appears
// whole or not at all.
#include <cstdio>
#include <string>
#include <vector>

#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_source.h"
#include "levels/levelc_figures.h"
#include "levels/path_faults.h"

namespace {

using namespace orch::levels;

int Usage() {
  std::fprintf(stderr,
               "usage: orch-levelc compile <source> <level.Orl> [<scripts folder>]\n"
               "       orch-levelc decompile <level.Orl> <source> [<scripts folder>]\n"
               "       orch-levelc format <source>\n"
               "       orch-levelc check <source>...\n"
               "       orch-levelc figures [--jitter <replays>] <folder>\n"
               "       orch-levelc figures [--jitter <replays>] <level source or level.Orl> <solution> [<scripts folder>]\n"
               "       orch-levelc table [--jitter <replays>] <folder>\n"
               "       orch-levelc solve <level source or level.Orl> [<scripts folder>]\n");
  return 2;
}

// Reads and checks a source; prints warnings; false after printing an error.
bool Load(const std::string& path, LevelData* level) {
  std::vector<std::string> warnings;
  try {
    *level = ParseLevelSource(ReadWholeFile(path), &warnings);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s:%d:%d: error: %s\n", path.c_str(), e.line(), e.column(), e.message().c_str());
    return false;
  }
  for (const std::string& w : warnings) std::fprintf(stderr, "%s: warning: %s\n", path.c_str(), w.c_str());
  return true;
}

int Compile(const std::string& source, const std::string& target, const std::string& scriptsDir) {
  LevelData level;
  if (!Load(source, &level)) return 1;
  std::vector<std::pair<std::string, std::string>> outputs = {{target, LevelFileBytes(level)}};
  if (!scriptsDir.empty()) {
    for (const auto& [number, lines] : level.scripts) {
      outputs.push_back({scriptsDir + "/" + std::to_string(number) + ".ORS", ScriptFileBytes(lines)});
    }
  }
  WriteFilesAtomically(outputs);
  return 0;
}

int Decompile(const std::string& levelPath, const std::string& target, const std::string& scriptsDir) {
  const std::string bytes = ReadWholeFile(levelPath);
  LevelData level;
  std::vector<std::string> warnings;
  try {
    level = ReadCompiledLevel(levelPath, scriptsDir, &warnings);
  } catch (const FileError& e) {
    std::fprintf(stderr, "%s: error: %s\n", levelPath.c_str(), e.what());
    return 1;
  }
  // A text field with a control character has no place in a source line.
  // A line feed there most often means a file whose fields end in CR LF.
  const std::string* texts[] = {&level.note,  &level.text1, &level.text2, &level.tileset,
                                &level.music, &level.note2, &level.font};
  for (int f = 0; f < 7; ++f) {
    for (char c : *texts[f]) {
      if (static_cast<unsigned char>(c) < ' ' || c == 127) {
        std::fprintf(stderr, "%s: error: field %d holds a %s; %s\n", levelPath.c_str(), f + 1,
                     c == '\n' ? "line feed" : "control character",
                     c == '\n' ? "are the fields ended by CR LF instead of a lone CR?" : "a source cannot hold it");
        return 1;
      }
    }
  }
  if (LevelFileBytes(level) != bytes) {
    std::fprintf(stderr, "%s: warning: not in the compiler's own form; compiling the source gives different bytes\n",
                 levelPath.c_str());
  }
  for (const std::string& w : warnings) std::fprintf(stderr, "%s: warning: %s\n", levelPath.c_str(), w.c_str());
  std::string source = WriteLevelSource(level);
  try {
    ParseLevelSource(source);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s: warning: the source will not compile as it stands (line %d, column %d: %s)\n",
                 target.c_str(), e.line(), e.column(), e.message().c_str());
  }
  WriteFilesAtomically({{target, source}});
  return 0;
}

int Format(const std::string& path) {
  LevelData level;
  if (!Load(path, &level)) return 1;
  WriteFilesAtomically({{path, WriteLevelSource(level)}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  try {
    const std::string& mode = args[0];
    if (mode == "compile" && (args.size() == 3 || args.size() == 4)) {
      return Compile(args[1], args[2], args.size() == 4 ? args[3] : "");
    }
    if (mode == "decompile" && (args.size() == 3 || args.size() == 4)) {
      return Decompile(args[1], args[2], args.size() == 4 ? args[3] : "");
    }
    if (mode == "format" && args.size() == 2) return Format(args[1]);
    if ((mode == "figures" || mode == "table") && args.size() == 2) {
      if (std::string fault = FolderFault(args[1]); !fault.empty()) {
        std::fprintf(stderr, "orch-levelc: cannot read the levels in %s: %s\n", args[1].c_str(), fault.c_str());
        return Usage();
      }
    }
    if (mode == "figures" || mode == "table" || mode == "solve") {
      const std::vector<std::string> rest(args.begin() + 1, args.end());
      const int status = mode == "figures" ? FiguresCommand(rest) : mode == "table" ? TableCommand(rest) : SolveCommand(rest);
      if (status != 2) return status;
    }
    if (mode == "check" && args.size() >= 2) {
      int status = 0;
      for (size_t i = 1; i < args.size(); ++i) {
        LevelData level;
        if (!Load(args[i], &level)) status = 1;
      }
      return status;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orch-levelc: %s\n", e.what());
    return 1;
  }
  return Usage();
}
