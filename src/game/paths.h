#pragma once
// Paths of the game's own files. The game names them as the program
// directory followed by a piece such as "\gfx\tiles.bmp"; here the
// backslashes become folder separators and each part of the piece is found
// whatever its letter case, so "\Profiles\" and "\profiles\" name one folder.
#include <string>

namespace orch {

// The full path of a piece below the program directory.
std::string ProgramPath(const std::string& piece);

// Turns backslashes into '/' and finds every part that does not exist as
// written by a case-blind match in its folder. A part without any match is
// kept as written (so a file about to be created gets the given spelling).
std::string ResolvePath(const std::string& path);

// The path of a piece below a folder given whole (by the player, on the
// command line): the folder is taken as written, backslashes and all, and
// only the parts of the piece are found as ResolvePath finds them.
std::string ResolveBelow(const std::string& folder, const std::string& piece);

// Whether a piece of a path from a data file or a script stays below the
// folder it is read from: no part of it, between slashes or backslashes, is
// "..". Folders below it are fine ("\sound\birds\owl.wav").
bool StaysInProgramDir(const std::string& piece);

}  // namespace orch
