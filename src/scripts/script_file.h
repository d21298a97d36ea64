#pragma once
// A level script file, read one line at a time while its script runs.
#include <cstdint>
#include <fstream>
#include <string>

namespace orch {

// The piece below the program directory of script n: "\scripts\<n>.ORS".
std::string ScriptFilePiece(int16_t number);

// The full path of script n: in the game's scripts folder (ScriptDir of the
// world state), else below the program directory.
std::string ScriptFilePath(int16_t number);

class ScriptFile {
 public:
  // Opens the file at fullPath; a missing or unreadable file throws
  // GameFailure. The file is closed when the object goes.
  explicit ScriptFile(const std::string& fullPath);

  // The next line without its end. A line ends at CR LF or at a lone CR; the
  // last line of a file may lack its end. Reading past the end of the file
  // throws GameFailure.
  std::string ReadLine();

  // Reads line 1 and returns the number of command lines it announces. A
  // first line that is not a number (see IsWholeNumberText) throws.
  double ReadCount();

 private:
  std::ifstream in_;
};

}  // namespace orch
