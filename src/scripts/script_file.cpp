#include "scripts/script_file.h"

#include <filesystem>
#include <system_error>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/world_state.h"
#include "scripts/number_text.h"

namespace orch {

// Script 7 gives "\scripts\7.ORS".
std::string ScriptFilePiece(int16_t number) { return "\\scripts\\" + DecimalText(number) + ".ORS"; }

std::string ScriptFilePath(int16_t number) {
  const std::string& folder = World().ScriptDir;
  if (folder.empty()) return ProgramPath(ScriptFilePiece(number));
  // A scripts folder that is set takes the bare file name, without the "scripts" piece.
  return ResolveBelow(folder, DecimalText(number) + ".ORS");
}

ScriptFile::ScriptFile(const std::string& fullPath) {
  std::error_code ec;
  // A missing path and a folder both fail this test and throw the same message.
  if (!std::filesystem::is_regular_file(fullPath, ec)) throw GameFailure("no script file " + fullPath);
  in_.open(fullPath, std::ios::binary);
  if (!in_) throw GameFailure("cannot open the script file " + fullPath);
}

std::string ScriptFile::ReadLine() {
  using Traits = std::ifstream::traits_type;
  std::streambuf* buffer = in_.rdbuf();
  // Checked before reading, so a file already at its end throws rather than returning an empty
  // line.
  if (Traits::eq_int_type(buffer->sgetc(), Traits::eof())) throw GameFailure("the script file ends early");
  std::string line;
  while (true) {
    Traits::int_type c = buffer->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) break;
    // A lone LF is not a line end and stays in the line; after a CR, a following LF is consumed so
    // the next line does not start with it.
    if (Traits::to_char_type(c) == '\r') {
      if (Traits::eq_int_type(buffer->sgetc(), Traits::to_int_type('\n'))) buffer->sbumpc();
      break;
    }
    line.push_back(Traits::to_char_type(c));
  }
  return line;
}

double ScriptFile::ReadCount() {
  std::string line = ReadLine();
  if (!IsWholeNumberText(line)) throw GameFailure("the script's first line is not a number: " + line);
  return TextToNumber(line);
}

}  // namespace orch
