// Reading a level source (see level_source.h for the format).
#include <optional>
#include <set>

#include "assets/tileset.h"
#include "game/paths.h"
#include "levels/legend.h"
#include "levels/level_source.h"
#include "levels/script_lines.h"

namespace orch::levels {
namespace {

// The rows are kept raw until Finish, because legend entries may come after the grid, and decoding
// needs them all.
struct Grid {
  LayerKind kind;
  // The number of characters per cell: 1 or 2.
  int width = 1;
  int headerLine = 0;
  std::vector<std::string> rows;  // line headerLine + 1 + i holds rows[i]
};

// The line and column of the entry's key, kept so Finish can report a width mismatch at the entry.
struct Entry {
  int line;
  int column;
  int16_t value;
};

// grids_ and custom_ are indexed by the enum's value. Finish, DecodeGrid and CheckPlayability take
// index 0 as the tiles.
const LayerKind kKinds[] = {LayerKind::Tiles, LayerKind::Links, LayerKind::Triggers};

// A trailing line feed adds no empty last line: "a\nb" and "a\nb\n" both give {"a", "b"}. Empty
// text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, nl - pos));
    pos = nl + 1;
  }
  return lines;
}

// True for an empty line and for one of spaces and tabs only.
bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// A whole decimal number that fits 16 bits.
std::optional<int16_t> StrictInt16(const std::string& s) {
  // Allows no '+' and no blanks. With at most seven characters, the digits cannot overflow a long
  // before the range check.
  if (s.empty() || s.size() > 7) return std::nullopt;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < -32768 || v > 32767) return std::nullopt;
  return static_cast<int16_t>(v);
}

class Reader {
 public:
  Reader(const std::string& text, std::vector<std::string>* warnings) : lines_(SplitLines(text)), warnings_(warnings) {}

  LevelData Read() {
    for (size_t i = 0; i < lines_.size(); ++i) {
      // A carriage return anywhere fails before any parsing, at its 1-based line and column.
      size_t cr = lines_[i].find('\r');
      if (cr != std::string::npos) {
        throw SourceError(static_cast<int>(i) + 1, static_cast<int>(cr) + 1,
                          "a carriage return (CR): it ends fields in the level file, so no field may hold one; "
                          "save the source with plain line feeds");
      }
    }
    while (next_ < lines_.size()) Statement();
    // Finish runs only after every statement has been read, since its checks and decoding need the
    // whole source.
    Finish();
    return level_;
  }

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& message) {
    throw SourceError(line, column, message);
  }

  void Warn(int line, const std::string& message) {
    if (warnings_) warnings_->push_back("line " + std::to_string(line) + ": " + message);
  }

  void Warn(int line, int column, const std::string& message) {
    if (warnings_) {
      warnings_->push_back("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message);
    }
  }

  void Statement() {
    const std::string line = lines_[next_];
    // next_ moves on before dispatch, so grid and script readers continue from the line after this
    // one. number is 1-based.
    const int number = static_cast<int>(++next_);
    // A comment needs '#' in the first column. Blank also covers the empty line, so line[0] is in
    // range.
    if (Blank(line) || line[0] == '#') return;
    for (LayerKind kind : kKinds) {
      std::string name = GridName(kind);
      // A header must match exactly, with nothing after it: the bare name, or the name followed by
      // " 1" or " 2". Only " 2" makes cells two characters wide.
      if (line == name || line == name + " 1" || line == name + " 2") {
        ReadGrid(kind, line == name + " 2" ? 2 : 1, number);
        return;
      }
      if (line.rfind(std::string(EntryWord(kind)) + " ", 0) == 0) {
        ReadEntry(kind, line, number);
        return;
      }
    }
    if (line.rfind("script ", 0) == 0) {
      ReadScript(line, number);
      return;
    }
    // One blank after the colon is skipped. The value's column is 1-based: "note: hi" has its
    // colon at index 4, so the value starts at column 7.
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      ReadField(line.substr(0, colon), colon + 1 < line.size() && line[colon + 1] == ' ' ? line.substr(colon + 2)
                                                                                         : line.substr(colon + 1),
                number, static_cast<int>(colon) + (colon + 1 < line.size() && line[colon + 1] == ' ' ? 3 : 2));
      return;
    }
    Fail(number, 1, "not a field (\"name: value\"), a grid, a legend entry or a script");
  }

  void ReadField(const std::string& key, const std::string& value, int line, int valueColumn) {
    // keys and targets run in parallel. Index 3 (tileset), 4 (music) and 6 (font) are file names,
    // and 1 and 2 are the HUD texts.
    static const char* const keys[] = {"note", "text1", "text2", "tileset", "music", "note2", "font"};
    std::string* targets[] = {&level_.note,  &level_.text1, &level_.text2, &level_.tileset,
                              &level_.music, &level_.note2, &level_.font};
    for (int k = 0; k < 7; ++k) {
      if (key != keys[k]) continue;
      // A second occurrence fails even with the same value. Finish also checks seenFields_ for the
      // required fields.
      if (!seenFields_.insert(key).second) Fail(line, 1, "\"" + key + "\" is given twice");
      for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < ' ' || c == 127) Fail(line, valueColumn + static_cast<int>(i), "a control character in " + key);
        if (c == '"') Fail(line, valueColumn + static_cast<int>(i), "a double quote: the level file cannot hold one");
      }
      bool isName = (k == 3 || k == 4 || k == 6);
      // music may be empty; tileset and font may not.
      if (isName && value.empty() && k != 4) Fail(line, valueColumn, key + " must name a file");
      // The game reads these names below gfx and midi, folders below those
      // included, and refuses a name that climbs out of them.
      if (isName && !StaysInProgramDir(value)) {
        Fail(line, valueColumn, key + " must stay inside its folder: no part of it may be \"..\"");
      }
      if (isName && value.find(' ') != std::string::npos) {
        Fail(line, valueColumn + static_cast<int>(value.find(' ')), key + " must not hold a blank");
      }
      if (k == 1 || k == 2) {
        for (size_t i = 0; i < value.size(); ++i) {
          // Only the first character the HUD font cannot draw is warned about.
          if (!HudDrawsChar(value[i])) {
            Warn(line, std::string("the HUD font draws '") + value[i] + "' in " + key + " as \"A\"");
            break;
          }
        }
        if (value.size() > 40) Warn(line, key + " is longer than the 40 characters the screen shows");
      }
      *targets[k] = value;
      return;
    }
    Fail(line, 1, "unknown field \"" + key + "\" (fields: note, text1, text2, tileset, music, note2, font)");
  }

  // Takes exactly kRows lines after the header, unchecked until Finish decodes them. A source that
  // ends first fails one line past its end.
  void ReadGrid(LayerKind kind, int width, int header) {
    int k = static_cast<int>(kind);
    if (grids_[k]) Fail(header, 1, std::string("a second ") + GridName(kind) + " grid");
    Grid grid{kind, width, header, {}};
    for (int r = 0; r < kRows; ++r) {
      if (next_ >= lines_.size()) {
        Fail(static_cast<int>(lines_.size()) + 1, 1,
             std::string("the ") + GridName(kind) + " grid ends after " + std::to_string(r) + " rows; it needs 30");
      }
      grid.rows.push_back(lines_[next_++]);
    }
    grids_[k] = grid;
  }

  void ReadEntry(LayerKind kind, const std::string& line, int number) {
    // <word> <key> = <value>
    size_t keyStart = std::string(EntryWord(kind)).size() + 1;
    size_t keyEnd = line.find(' ', keyStart);
    // Two blanks after the word give an empty key, which fails here.
    if (keyEnd == std::string::npos || keyEnd == keyStart) {
      Fail(number, static_cast<int>(keyStart) + 1, "a legend entry reads \"" + std::string(EntryWord(kind)) +
                                                       " <character> = <value>\"");
    }
    std::string key = line.substr(keyStart, keyEnd - keyStart);
    // Whether the key's length matches its grid's cell width is checked only in Finish, once all
    // grids are known.
    if (key.size() > 2) Fail(number, static_cast<int>(keyStart) + 1, "a legend key has one or two characters");
    for (char c : key) {
      if (!IsGridChar(c)) Fail(number, static_cast<int>(keyStart) + 1, "a legend key must be printable");
    }
    if (line.compare(keyEnd, 3, " = ") != 0) Fail(number, static_cast<int>(keyEnd) + 1, "expected \" = \" after the key");
    size_t valueStart = keyEnd + 3;
    std::optional<int16_t> value = StrictInt16(line.substr(valueStart));
    if (!value) {
      Fail(number, static_cast<int>(valueStart) + 1,
           "the value \"" + line.substr(valueStart) + "\" is not a whole number in -32768..32767");
    }
    auto& entries = custom_[static_cast<int>(kind)];
    if (entries.count(key)) Fail(number, static_cast<int>(keyStart) + 1, "the key \"" + key + "\" is given twice");
    entries[key] = Entry{number, static_cast<int>(keyStart) + 1, *value};
  }

  void ReadScript(const std::string& line, int number) {
    // The number follows "script ", which is seven characters, so it starts at column 8.
    std::optional<int16_t> n = StrictInt16(line.substr(7));
    if (!n || *n < 1) Fail(number, 8, "a script number is a whole number in 1..32767");
    if (level_.scripts.count(*n)) Fail(number, 8, "script " + std::to_string(*n) + " is given twice");
    std::vector<std::string> body;
    while (true) {
      // A missing "end" is reported at the script's header line.
      if (next_ >= lines_.size()) Fail(number, 1, "script " + std::to_string(*n) + " has no \"end\" line");
      const std::string& l = lines_[next_];
      int ln = static_cast<int>(++next_);
      // The closing line must be exactly "end", with no blanks around it. Comment lines inside the
      // body are dropped, not stored.
      if (l == "end") break;
      if (!l.empty() && l[0] == '#') continue;
      // A fault stops the read; a warning keeps the line.
      if (auto fault = CheckScriptLine(l)) Fail(ln, fault->column, fault->message);
      if (auto warning = ScriptLineWarning(l)) Warn(ln, warning->column, warning->message);
      body.push_back(l);
    }
    level_.scripts[*n] = body;
    // The header line is kept for the "no trigger" warning in CheckPlayability.
    scriptLines_[*n] = number;
  }

  void DecodeGrid(const Grid& grid) {
    int k = static_cast<int>(grid.kind);
    std::map<std::string, int16_t> legend;
    // The built-in legend applies only to one-character cells. Custom entries are inserted after
    // it and so override it.
    if (grid.width == 1) {
      for (const auto& [c, v] : BuiltInLegend(grid.kind)) legend[std::string(1, c)] = v;
    }
    for (const auto& [key, entry] : custom_[k]) legend[key] = entry.value;
    Layer& layer = k == 0 ? level_.tiles : k == 1 ? level_.links : level_.triggers;
    const size_t rowWidth = static_cast<size_t>(kColumns * grid.width);
    for (int r = 0; r < kRows; ++r) {
      const std::string& row = grid.rows[static_cast<size_t>(r)];
      int line = grid.headerLine + 1 + r;
      // The reported column is the first missing character. The cell count rounds down: a two-wide
      // row of 75 characters has 37 cells.
      if (row.size() < rowWidth) {
        Fail(line, static_cast<int>(row.size()) + 1,
             "the row has " + std::to_string(row.size() / static_cast<size_t>(grid.width)) + " cells; each row needs 40");
      }
      if (row.size() > rowWidth) Fail(line, static_cast<int>(rowWidth) + 1, "the row is longer than 40 cells");
      for (int x = 0; x < kColumns; ++x) {
        // Cell x covers characters x * width up to (x + 1) * width.
        std::string key = row.substr(static_cast<size_t>(x * grid.width), static_cast<size_t>(grid.width));
        auto it = legend.find(key);
        if (it == legend.end()) {
          Fail(line, x * grid.width + 1,
               std::string("no ") + EntryWord(grid.kind) + " legend entry for \"" + key + "\"");
        }
        layer[x][r] = it->second;
        if (grid.kind == LayerKind::Tiles) CheckPicture(it->second, line, x * grid.width + 1);
      }
    }
  }

  // The tilesets hold a picture for each code from 0 up; a cell of any other
  // code cannot be drawn, and a game whose first level holds one does not
  // start. Named once per code, at its first cell.
  void CheckPicture(int16_t code, int line, int column) {
    if (code >= 0 && code < assets::kTilesetTiles) return;
    if (!codesWithoutPicture_.insert(code).second) return;
    Warn(line, column,
         "tile code " + std::to_string(code) + " has no picture in the tileset, which has pictures for codes 0 to " +
             std::to_string(assets::kTilesetTiles - 1) + "; the game cannot draw this cell");
  }

  void Finish() {
    // Faults about the source as a whole are placed one line past its end.
    const int end = static_cast<int>(lines_.size()) + 1;
    if (!seenFields_.count("tileset")) Fail(end, 1, "the source names no tileset (\"tileset: garden\")");
    if (!seenFields_.count("font")) Fail(end, 1, "the source names no font (\"font: amber\")");
    if (!grids_[0]) Fail(end, 1, "the source has no tiles grid");
    // Each custom key must be as long as its grid's cells, or one character when that grid is
    // absent. For example, "tile ab = 3" fails against a one-wide tiles grid. Only grids that are
    // present are decoded.
    for (int k = 0; k < 3; ++k) {
      int width = grids_[k] ? grids_[k]->width : 1;
      for (const auto& [key, entry] : custom_[k]) {
        if (static_cast<int>(key.size()) != width) {
          Fail(entry.line, entry.column,
               "the key \"" + key + "\" does not match the " + std::to_string(width) + "-character cells of its grid");
        }
      }
      if (grids_[k]) DecodeGrid(*grids_[k]);
    }
    CheckPlayability();
  }

  void CheckPlayability() {
    bool start = false, exit = false;
    std::set<int> used;
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        // Code 5 counts as the player start and codes 8 to 12 as exits, as the warnings below name
        // them (P and X).
        start = start || level_.tiles[x][y] == 5;
        exit = exit || (level_.tiles[x][y] >= 8 && level_.tiles[x][y] <= 12);
        if (level_.triggers[x][y] >= 1) used.insert(level_.triggers[x][y]);
      }
    }
    // Finish has already failed without a tiles grid, so grids_[0] is set here. Warnings about the
    // whole map point at its header.
    int gridLine = grids_[0]->headerLine;
    if (!start) Warn(gridLine, "the level has no player start (P): the player keeps the previous level's position");
    bool jumps = false;
    for (const auto& [n, lines] : level_.scripts) {
      // Any script holding a LEVEL line counts as a way out of the level.
      for (const std::string& l : lines) jumps = jumps || CommandWordOf(l) == "LEVEL";
    }
    if (!exit && !jumps) Warn(gridLine, "the level has no exit (X) and no script that changes the level");
    // Checks both directions: triggers whose script is missing, and scripts that no trigger uses.
    for (int n : used) {
      if (!level_.scripts.count(n)) Warn(gridLine, "trigger " + std::to_string(n) + " runs a script this source does not hold");
    }
    for (const auto& [n, line] : scriptLines_) {
      if (!used.count(n)) Warn(line, "script " + std::to_string(n) + " has no trigger in this level");
    }
  }

  std::vector<std::string> lines_;
  // May be null, and then warnings are dropped.
  std::vector<std::string>* warnings_;
  // The index of the next unread line in lines_.
  size_t next_ = 0;
  LevelData level_;
  std::set<std::string> seenFields_;
  std::optional<Grid> grids_[3];
  std::map<std::string, Entry> custom_[3];
  // Script number to the line of its header.
  std::map<int, int> scriptLines_;
  // Codes already warned about, so each code is named once.
  std::set<int16_t> codesWithoutPicture_;
};

}  // namespace

// warnings may be null. Faults throw SourceError.
LevelData ParseLevelSource(const std::string& text, std::vector<std::string>* warnings) {
  return Reader(text, warnings).Read();
}

// Letters, digits, space, ':', '=' and '.'. ReadField warns about any other character in text1 or
// text2.
bool HudDrawsChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == ':' ||
         c == '=' || c == '.';
}

}  // namespace orch::levels
