/*
 * Reads a file whole, and writes a group of files so that either all are replaced or none are.
 * Each new content is first written to a temporary file beside its target. The temporaries are
 * then renamed over the targets one by one, and each old file is kept under a second name first.
 * When any step throws, the targets already replaced are put back and every temporary and kept
 * copy is removed.
 */
#include "levels/file_io.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orch::levels {
namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& path) {
  std::error_code ec;
  // A folder is refused first, with a message that names it as a folder.
  if (std::filesystem::is_directory(path, ec)) throw std::runtime_error(path + " is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

void WriteFilesAtomically(const std::vector<std::pair<std::string, std::string>>& pathAndBytes) {
  // The process id in the tag keeps the temporary names of two running processes apart.
  const std::string tag = ".tmp" + std::to_string(::getpid());
  std::vector<std::string> temps;
  // What each target held before it was replaced: a second name for the old
  // file, or empty when there was none. A rename that fails part way puts
  // the targets already replaced back as they were.
  std::vector<std::string> olds;
  size_t replaced = 0;
  auto undo = [&] {
    std::error_code ec;
    // Walks back from the last target replaced. A target with no old copy did not exist before, so
    // it is removed instead.
    for (size_t i = replaced; i-- > 0;) {
      const std::string& target = pathAndBytes[i].first;
      if (olds[i].empty()) {
        fs::remove(target, ec);
      } else {
        fs::rename(olds[i], target, ec);
      }
    }
    for (const std::string& t : temps) fs::remove(t, ec);
    for (const std::string& o : olds) {
      if (!o.empty()) fs::remove(o, ec);
    }
  };
  try {
    for (const auto& [path, bytes] : pathAndBytes) {
      fs::path target(path);
      if (target.has_parent_path()) fs::create_directories(target.parent_path());
      // The temporary sits beside its target, so the rename below stays within one folder.
      std::string temp = path + tag;
      temps.push_back(temp);
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << bytes;
      out.close();
      if (!out) throw std::runtime_error("cannot write " + temp);
    }
    for (size_t i = 0; i < pathAndBytes.size(); ++i) {
      const std::string& target = pathAndBytes[i].first;
      std::string old;
      // Only an existing regular file is kept. An empty name in olds marks a target that had none.
      if (fs::is_regular_file(target)) {
        old = target + tag + ".old";
        std::error_code linked;
        fs::create_hard_link(target, old, linked);
        // Where a hard link cannot be made, a full copy keeps the old content instead.
        if (linked) fs::copy_file(target, old, fs::copy_options::overwrite_existing);
      }
      olds.push_back(old);
      // Counted only after the rename succeeds, so undo never touches a target this loop has not
      // replaced.
      fs::rename(temps[i], target);
      ++replaced;
    }
  } catch (const fs::filesystem_error& e) {
    undo();
    throw std::runtime_error(e.what());
  } catch (...) {
    undo();
    throw;
  }
  // Once every rename succeeded, the kept old copies are removed and errors in removing them are
  // ignored.
  std::error_code ec;
  for (const std::string& o : olds) {
    if (!o.empty()) fs::remove(o, ec);
  }
}

}  // namespace orch::levels
