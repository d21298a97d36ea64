/*
 * Checks a path's status and size before reading, so only a plain file within the limit is read
 * whole in binary mode; a failure after those checks throws.
 */
#include "game/small_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/failure.h"

namespace orch {

SmallFile ReadSmallFile(const std::string& path, std::uintmax_t maxBytes, std::string* text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return SmallFile::Missing;
  if (!fs::is_regular_file(status)) return SmallFile::NotAFile;
  const std::uintmax_t size = fs::file_size(path, ec);
  // A size that cannot be told counts as too large, just like one above maxBytes.
  if (ec || size > maxBytes) return SmallFile::TooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GameFailure("cannot read " + path);
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) throw GameFailure("cannot read " + path);
  return SmallFile::Read;
}

}  // namespace orch
