#include "flow/level_loader.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string_view>
#include <system_error>

#include "display/display.h"
#include "flow/game_end.h"
#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/tiles.h"
#include "game/world_state.h"

namespace orch {
namespace {

constexpr size_t kMaxFieldPosition = 32767;  // field positions are 16-bit

// Walks the CR-terminated fields of the level text, one at a time.
class FieldReader {
 public:
  explicit FieldReader(std::string text) : text_(std::move(text)) {}

  std::string_view Next() {
    // Fields are mostly a digit or two: a plain scan beats a library search
    // started afresh for each of the 3600 cells.
    size_t cr = pos_;
    while (cr < text_.size() && text_[cr] != '\r') ++cr;
    if (cr == text_.size()) throw GameFailure("level file has too few fields");
    if (cr + 1 > kMaxFieldPosition) throw GameFailure("level file field beyond position 32767");
    std::string_view field(text_.data() + pos_, cr - pos_);
    pos_ = cr + 1;
    return field;
  }

  void Skip() { (void)Next(); }

 private:
  std::string text_;
  size_t pos_ = 0;
};

// The one quoted item of the file: leading blanks, a double quote, the text,
// the closing double quote; anything after it is ignored.
std::string ReadQuotedItem(const std::string& path) {
  // A folder opens like a file on this system and fails only when read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw GameFailure("no level file " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GameFailure("cannot open level file " + path);
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    throw GameFailure("cannot read level file " + path);
  }
  if (in.bad()) throw GameFailure("cannot read level file " + path);
  size_t open = bytes.find_first_not_of(" \t");
  if (open == std::string::npos || bytes[open] != '"') throw GameFailure("level file is not quoted");
  size_t close = bytes.find('"', open + 1);
  if (close == std::string::npos) throw GameFailure("level file has no closing quote");
  return bytes.substr(open + 1, close - open - 1);
}

// A name from the level file becomes part of a path below the program
// directory. It may name folders below its own ("sets\garden"), the same
// rule as a script's sound, but never leave it.
std::string DataFile(const char* folder, const std::string& name, const char* suffix) {
  std::string piece = std::string(folder) + name + suffix;
  if (!StaysInProgramDir(piece)) throw GameFailure("level names a file outside its folder: " + name);
  return ProgramPath(piece);
}

void StartMusic(const std::string& midiName) {
  Platform& host = Host();
  host.MusicCommand("stop");
  host.MusicCommand("close");
  // A name that leaves the music folder leaves the music without a file.
  std::string piece = "\\midi\\" + midiName + ".mid";
  host.SetMusicFile(StaysInProgramDir(piece) ? ProgramPath(piece) : std::string());
  host.MusicCommand("open");
  host.MusicCommand("play");
}

}  // namespace

void ReadLevelFile(const std::string& path) {
  WorldState& w = World();
  FieldReader fields(ReadQuotedItem(path));
  fields.Skip();  // field 1: any text
  w.LevelText1 = fields.Next();
  w.LevelText2 = fields.Next();
  w.TilesetName = fields.Next();
  w.MidiName = fields.Next();
  StartMusic(w.MidiName);
  fields.Skip();  // field 6: any text
  w.FontName = fields.Next();

  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      int16_t code = TextToInt16(fields.Next());
      w.TileMap(x, y) = code;
      if (code == TILE_PLAYER_START) {
        w.PlayerX = static_cast<int16_t>(TILE_SIZE * x);
        w.PlayerY = static_cast<int16_t>(TILE_SIZE * y);
      } else if (code >= TILE_DRONE0_START && code <= TILE_DRONE2_START) {
        int d = code - TILE_DRONE0_START;
        w.DroneStart[d] = CellPos{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        w.DroneActive[d] = kTrue;
      }
    }
  }
  for (MapLayer* layer : {&w.LinkMap, &w.ScriptMap}) {
    for (int x = 0; x < MAP_COLUMNS; ++x) {
      for (int y = 0; y < MAP_ROWS; ++y) (*layer)(x, y) = TextToInt16(fields.Next());
    }
  }

  for (int d = 0; d < 3; ++d) {
    w.DroneX[d] = Mul16(TILE_SIZE, w.DroneStart[d].column);
    w.DroneY[d] = Mul16(TILE_SIZE, w.DroneStart[d].row);
    DroneState& drone = w.Drones[d];
    drone.AnchorX = w.DroneX[d];
    drone.AnchorY = w.DroneY[d];
    drone.Heading = 1;
    w.DroneFrameRect[d].top = (drone.Kind - 1) * TILE_SIZE;
    w.DroneFrameRect[d].bottom = w.DroneFrameRect[d].top + TILE_SIZE;
  }
  w.RedrawBackground = kTrue;

  w.TilesetSurface = LoadBitmapSurface(DataFile("\\gfx\\", w.TilesetName, ".bmp"));
  w.FontSurface = LoadBitmapSurface(DataFile("\\gfx\\", w.FontName, "_font.bmp"));
}

void LoadLevel(const std::string& path) {
  try {
    ReadLevelFile(path);
  } catch (const GameFailure&) {
    EndGameWithCompletion();
  }
}

}  // namespace orch
