#pragma once
// Writes level files for tests: a map drawn as rows of characters, the
// level's texts and names, and the exact file layout the loader reads.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orch::test {

// The characters of a drawn map and their tile codes.
//   .  floor        #  wall        ~  water       P  player start (5)
//   X  exit (8)     1  5 points    2  10 points   3  20 points
//   4  25 points    H  energy item B  brake item  S  speed item
//   D  closed door  K  key         C  crusher (68) c  crusher starting (59)
//   O  open crusher (77)           A  chaser start (78)
//   V  vertical patroller start (79)               Z  horizontal patroller start (80)
int16_t CodeOfChar(char c);

class LevelBuilder {
 public:
  LevelBuilder();

  std::string field1 = "Made by the tests";
  std::string text1 = "Test level";
  std::string text2 = "Nothing to see";
  std::string tileset = "tiles";
  std::string music = "song";
  std::string field6;
  std::string font = "hud";

  // Draws the map from up to 30 rows of up to 40 characters (the rest floor).
  LevelBuilder& Map(const std::vector<std::string>& rows);
  LevelBuilder& Tile(int x, int y, int16_t code);
  LevelBuilder& Link(int x, int y, int16_t id);
  LevelBuilder& Script(int x, int y, int16_t number);

  int16_t TileAt(int x, int y) const { return tiles_[x][y]; }

  // The file's bytes. separator ends every field ("\r" in a proper file).
  std::string Bytes(const std::string& separator = "\r") const;
  // The fields in file order, 3607 of them, as text.
  std::vector<std::string> Fields() const;
  void Write(const std::string& path, const std::string& separator = "\r") const;

 private:
  int16_t tiles_[40][30];
  int16_t links_[40][30];
  int16_t scripts_[40][30];
};

// Writes raw bytes to a file, creating the folders on the way.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace orch::test
