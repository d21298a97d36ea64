/*
 * Builds level files for tests from three 40-by-30 layers: tile codes, links and script numbers.
 * The layers are filled from a drawn map or cell by cell. Fields lists the seven text fields
 * followed by the three layers. Bytes joins them with a separator after each field, wraps the
 * whole in quotes and ends it with CRLF. WriteFile and ReadFile move raw bytes.
 */
#include "support/level_builder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orch::test {

int16_t CodeOfChar(char c) {
  static const std::map<char, int16_t> legend = {
      {'.', 0},  {'#', 1},  {'~', 2},  {'P', 5},  {'X', 8},  {'1', 13}, {'2', 18}, {'3', 23},
      {'4', 28}, {'H', 33}, {'B', 38}, {'S', 43}, {'D', 48}, {'K', 58}, {'C', 68}, {'c', 59},
      {'O', 77}, {'A', 78}, {'V', 79}, {'Z', 80}};
  auto it = legend.find(c);
  // An unknown map character throws invalid_argument naming that character.
  if (it == legend.end()) throw std::invalid_argument(std::string("no tile for map character ") + c);
  return it->second;
}

LevelBuilder::LevelBuilder() {
  for (int x = 0; x < 40; ++x) {
    // The layers are indexed [x][y], column first, and all start at 0.
    for (int y = 0; y < 30; ++y) tiles_[x][y] = links_[x][y] = scripts_[x][y] = 0;
  }
}

LevelBuilder& LevelBuilder::Map(const std::vector<std::string>& rows) {
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Missing rows and short rows read as floor ('.'). Characters past column 40 or rows past 30
      // are ignored.
      char c = (static_cast<size_t>(y) < rows.size() && static_cast<size_t>(x) < rows[y].size()) ? rows[y][x] : '.';
      tiles_[x][y] = CodeOfChar(c);
    }
  }
  return *this;
}

LevelBuilder& LevelBuilder::Tile(int x, int y, int16_t code) {
  // Tile, Link and Script do no bounds check, so x must be 0 to 39 and y 0 to 29.
  tiles_[x][y] = code;
  return *this;
}

LevelBuilder& LevelBuilder::Link(int x, int y, int16_t id) {
  links_[x][y] = id;
  return *this;
}

LevelBuilder& LevelBuilder::Script(int x, int y, int16_t number) {
  scripts_[x][y] = number;
  return *this;
}

std::vector<std::string> LevelBuilder::Fields() const {
  std::vector<std::string> f = {field1, text1, text2, tileset, music, field6, font};
  // Each layer is written column by column: all 30 y values of column 0 come first. That gives 7 +
  // 3 * 1200 = 3607 fields.
  for (auto layer : {&tiles_, &links_, &scripts_}) {
    for (int x = 0; x < 40; ++x) {
      for (int y = 0; y < 30; ++y) f.push_back(std::to_string((*layer)[x][y]));
    }
  }
  return f;
}

std::string LevelBuilder::Bytes(const std::string& separator) const {
  std::string out = "\"";
  // The separator follows every field, the last one included, and then comes the closing quote.
  for (const std::string& field : Fields()) out += field + separator;
  out += "\"\r\n";
  return out;
}

void LevelBuilder::Write(const std::string& path, const std::string& separator) const {
  WriteFile(path, Bytes(separator));
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps "\r\n" as written, and trunc replaces any earlier contents.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // The stream state is checked only after the write, so a failure either to open or to write
  // throws here.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace orch::test
