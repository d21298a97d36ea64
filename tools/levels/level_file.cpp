/*
 * Converts between LevelData and the game's two compiled formats, and loads a compiled level with
 * its scripts. LevelFileBytes and ParseLevelFile mirror each other. Both handle seven text fields,
 * then tiles, links and triggers, each taken column by column with the rows inside, every field
 * ended by CR within one pair of double quotes. ScriptFileBytes and ParseScriptFile do the same
 * for a count line followed by the command lines. ReadCompiledLevel parses the level first, then
 * reads one script file for each distinct positive trigger number.
 */
#include "levels/level_file.h"

#include "game/failure.h"
#include "game/numbers.h"
#include "levels/file_io.h"

namespace orch::levels {
namespace {

// ParseLevelFile refuses any field whose ending CR lies past this place in the quoted text.
constexpr size_t kMaxFieldPosition = 32767;  // the game counts field positions in 16 bits

const char* const kFieldNames[] = {"note", "text1", "text2", "tileset", "music", "note2", "font"};

// field counts from 1 (1 to 7) and picks the name from kFieldNames.
void CheckText(const std::string& value, int field) {
  for (char c : value) {
    if (c == '\r' || c == '"') {
      throw FileError(std::string("field ") + std::to_string(field) + " (" + kFieldNames[field - 1] +
                      ") holds a " + (c == '\r' ? "carriage return" : "double quote"));
    }
  }
}

// Where a cell field of the file lies, for messages.
std::string CellName(int fieldNumber) {
  static const char* const layers[] = {"tiles", "links", "triggers"};
  // Fields from 8 on are cells. Field 1209, for example, gives index 1201, which is layer 1
  // (links), cell 1, column 0, row 1.
  int index = fieldNumber - 8;
  int layer = index / (kColumns * kRows);
  int cell = index % (kColumns * kRows);
  return "field " + std::to_string(fieldNumber) + " (" + layers[layer] + ", column " +
         std::to_string(cell / kRows) + ", row " + std::to_string(cell % kRows) + ")";
}

}  // namespace

std::string LevelFileBytes(const LevelData& level) {
  const std::string* texts[] = {&level.note,  &level.text1, &level.text2, &level.tileset,
                                &level.music, &level.note2, &level.font};
  // The texts are checked as they are appended, so a bad one throws and no bytes are returned.
  std::string out = "\"";
  for (int f = 0; f < 7; ++f) {
    CheckText(*texts[f], f + 1);
    out += *texts[f];
    out += '\r';
  }
  for (const Layer* layer : {&level.tiles, &level.links, &level.triggers}) {
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        out += std::to_string((*layer)[x][y]);
        out += '\r';
      }
    }
  }
  // The closing quote, then CR LF, ends the single quoted item.
  out += "\"\r\n";
  return out;
}

LevelData ParseLevelFile(const std::string& bytes) {
  // Only blanks and tabs may come before the opening quote; an empty file or a file of blanks
  // throws.
  size_t open = bytes.find_first_not_of(" \t");
  if (open == std::string::npos || bytes[open] != '"') throw FileError("the file does not begin with a double quote");
  // The first quote after the opening one closes the item; anything after it is not read.
  size_t close = bytes.find('"', open + 1);
  if (close == std::string::npos) throw FileError("the file has no closing double quote");
  const std::string text = bytes.substr(open + 1, close - open - 1);

  std::vector<std::string> fields;
  fields.reserve(kFieldCount);
  size_t pos = 0;
  // Exactly kFieldCount fields are taken; any text after the last one, before the closing quote,
  // is ignored.
  while (static_cast<int>(fields.size()) < kFieldCount) {
    size_t cr = text.find('\r', pos);
    if (cr == std::string::npos) {
      throw FileError("the file has " + std::to_string(fields.size()) + " CR-terminated fields; a level needs " +
                      std::to_string(kFieldCount));
    }
    // cr + 1 is the CR's place counted from 1 within the quoted text.
    if (cr + 1 > kMaxFieldPosition) {
      throw FileError("field " + std::to_string(fields.size() + 1) + " ends beyond character 32767");
    }
    fields.push_back(text.substr(pos, cr - pos));
    pos = cr + 1;
  }

  LevelData level;
  std::string* texts[] = {&level.note,  &level.text1, &level.text2, &level.tileset,
                          &level.music, &level.note2, &level.font};
  for (int f = 0; f < 7; ++f) *texts[f] = fields[static_cast<size_t>(f)];
  int field = 8;
  for (Layer* layer : {&level.tiles, &level.links, &level.triggers}) {
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y, ++field) {
        // A GameFailure from either conversion becomes a FileError that names the cell through
        // CellName.
        try {
          (*layer)[x][y] = ToInt16(TextToNumber(fields[static_cast<size_t>(field - 1)]));
        } catch (const GameFailure&) {
          throw FileError(CellName(field) + ": the value \"" + fields[static_cast<size_t>(field - 1)] +
                          "\" lies outside -32768..32767");
        }
      }
    }
  }
  return level;
}

std::string ScriptFileBytes(const std::vector<std::string>& lines) {
  // The count line holds lines.size(); every line, the last one too, ends in CR LF.
  std::string out = std::to_string(lines.size()) + "\r\n";
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::vector<std::string> ParseScriptFile(const std::string& bytes) {
  std::vector<std::string> all;
  size_t pos = 0;
  while (pos < bytes.size()) {
    // A CR LF pair ends a line once (see the step after), while a lone CR or a lone LF ends it
    // alone; a last line without an ending is kept.
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      all.push_back(bytes.substr(pos));
      break;
    }
    all.push_back(bytes.substr(pos, end - pos));
    pos = end + 1;
    if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  // Only reached for empty bytes.
  if (all.empty()) throw FileError("the script file is empty");
  double count;
  try {
    count = TextToNumber(all[0]);
  } catch (const GameFailure&) {
    throw FileError("the first line of the script file is not a line count");
  }
  // Counts below 1 give no lines, and a fractional count is truncated toward zero.
  long lines = count < 1 ? 0 : static_cast<long>(count);
  // Lines beyond the announced count are dropped, not refused.
  if (lines > static_cast<long>(all.size()) - 1) {
    throw FileError("the script file announces " + std::to_string(lines) + " lines but holds " +
                    std::to_string(all.size() - 1));
  }
  return std::vector<std::string>(all.begin() + 1, all.begin() + 1 + lines);
}

}  // namespace orch::levels

namespace orch::levels {

LevelData ReadCompiledLevel(const std::string& levelPath, const std::string& scriptsDir,
                            std::vector<std::string>* warnings) {
  LevelData level = ParseLevelFile(ReadWholeFile(levelPath));
  // An empty scripts folder loads no scripts and gives no warnings.
  if (scriptsDir.empty()) return level;
  for (const auto& column : level.triggers) {
    for (int16_t n : column) {
      // Zero and negative trigger values run no script, and a number already loaded is not read
      // again.
      if (n < 1 || level.scripts.count(n)) continue;
      // For example, trigger 3 reads <scriptsDir>/3.ORS.
      const std::string path = scriptsDir + "/" + std::to_string(n) + ".ORS";
      try {
        level.scripts[n] = ParseScriptFile(ReadWholeFile(path));
      } catch (const std::exception& e) {
        // The read or parse error is kept as a warning only when a warnings vector was given.
        if (warnings) warnings->push_back("script " + std::to_string(n) + " left out: " + e.what());
      }
    }
  }
  return level;
}

}  // namespace orch::levels
