#include "levels/file_io.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orch::levels {
namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

void WriteFilesAtomically(const std::vector<std::pair<std::string, std::string>>& pathAndBytes) {
  std::vector<std::string> temps;
  auto discard = [&temps] {
    std::error_code ec;
    for (const std::string& t : temps) fs::remove(t, ec);
  };
  try {
    for (const auto& [path, bytes] : pathAndBytes) {
      fs::path target(path);
      if (target.has_parent_path()) fs::create_directories(target.parent_path());
      std::string temp = path + ".tmp" + std::to_string(::getpid());
      temps.push_back(temp);
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << bytes;
      out.close();
      if (!out) throw std::runtime_error("cannot write " + temp);
    }
    for (size_t i = 0; i < pathAndBytes.size(); ++i) fs::rename(temps[i], pathAndBytes[i].first);
  } catch (const fs::filesystem_error& e) {
    discard();
    throw std::runtime_error(e.what());
  } catch (...) {
    discard();
    throw;
  }
}

}  // namespace orch::levels
