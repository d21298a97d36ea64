#pragma once
// The route solver's search, shared by its two ways of moving: a step at a
// time, and runs that hold one direction until the gardener stops. Both go
// through the same rules of a step, trigger and wait below.
#include <algorithm>
#include <compare>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/tiles.h"
#include "levels/route_solver.h"
#include "levels/script_lines.h"
#include "levels/solution.h"

namespace orch::levels::route_search {

constexpr int kCells = kColumns * kRows;
constexpr int kStartEnergy = 100;
constexpr int kMostEnergy = 500;
// After this many passes every crusher has started up and its cycle repeats
// every kCrusherCycle passes.
constexpr int kCrusherWarmUp = 9;
constexpr int kCrusherCycle = 10;
constexpr int kPhases = kCrusherWarmUp + kCrusherCycle;

inline bool IsCrusherCode(int16_t code) { return code >= 59 && code <= 77; }

// The code a drawn crusher shows after `phase` passes of animation, by the
// game's own animation of tiles.
inline int16_t CrusherAfter(int16_t code, int phase) {
  for (int k = 0; k < phase; ++k) code = RoleOf(code).animateTo;
  return code;
}

// Passes after the pass that takes an item, or opens a door, before the
// player may enter its cell: the item's four vanishing frames, the door's
// eight opening frames, each one pass of tile animation.
constexpr int kItemVanishes = 3;
constexpr int kDoorOpens = 7;

inline int NextPhase(int phase) { return phase + 1 < kPhases ? phase + 1 : kCrusherWarmUp; }

inline int Index(int x, int y) { return x * kRows + y; }
inline Cell CellAt(int i) { return Cell{i / kRows, i % kRows}; }
inline bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kColumns && y < kRows; }

inline bool IsItemCode(int16_t code) {
  switch (RoleOf(code).player) {
    case PlayerEffect::Item:
    case PlayerEffect::EnergyItem:
    case PlayerEffect::Brake:
    case PlayerEffect::Speed:
      return true;
    default:
      return false;
  }
}

// What a step onto the code does in the search. Crushers, opening doors and
// vanishing items become a cell the player enters, given a short wait.
inline PlayerEffect EffectInRoute(int16_t code) {
  if ((code >= 49 && code <= 57) || IsCrusherCode(code)) return PlayerEffect::Move;
  if (code >= 13 && code <= 47 && !IsItemCode(code)) return PlayerEffect::Move;
  return RoleOf(code).player;
}

// Everything about a level in play that the search follows besides the
// player's cell and energy: tiles changed from the drawing, triggers that
// have run, and the script variables when they carry from one script to
// another.
struct WorldKey {
  std::vector<std::pair<int16_t, int16_t>> tiles;  // cell index, code; sorted
  std::vector<int16_t> fired;                      // cell indexes; sorted
  int16_t x = 0, y = 0, v = 0;
  auto operator<=>(const WorldKey&) const = default;
};

struct Node {
  int world = 0;
  int16_t cell = 0;
  int16_t energy = 0;
  int8_t phase = 0;  // passes of tile animation so far, as NextPhase counts them
  int steps = 0;
  int parent = -1;
  int16_t stepCell = -1;  // the cell stepped onto, before a script's move
  int16_t script = 0;     // the script that ran there
  bool key = false;       // a key was taken there
  int8_t run = -1;        // by runs: the direction held to get here (kRunKeys)
};

// The keys a run holds, in the order the search tries them.
constexpr uint8_t kRunKeys[8] = {kKeyLeft | kKeyUp, kKeyUp, kKeyRight | kKeyUp, kKeyLeft,
                                 kKeyRight, kKeyLeft | kKeyDown, kKeyDown, kKeyRight | kKeyDown};

// The step the game takes from a cell with these keys held: a diagonal at
// the map's edge falls through to the one key that still moves, left before
// right before up before down; (0, 0) when none does.
inline std::pair<int, int> StepOfKeys(uint8_t keys, Cell at) {
  const bool left = keys & kKeyLeft, right = keys & kKeyRight, up = keys & kKeyUp, down = keys & kKeyDown;
  const bool canLeft = at.column > 0, canRight = at.column < kColumns - 1, canUp = at.row > 0,
             canDown = at.row < kRows - 1;
  if (left && up && canLeft && canUp) return {-1, -1};
  if (right && up && canRight && canUp) return {1, -1};
  if (left && down && canLeft && canDown) return {-1, 1};
  if (right && down && canRight && canDown) return {1, 1};
  if (left && canLeft) return {-1, 0};
  if (right && canRight) return {1, 0};
  if (up && canUp) return {0, -1};
  if (down && canDown) return {0, 1};
  return {0, 0};
}

struct Next {
  // None: the step kills the player (or strands him off the map).
  enum Kind { None, Blocked, Move, Leave } kind = None;
  WorldKey key;
  bool changed = false;
  int cell = 0;
  int energy = 0;
  int phase = 0;
  bool tookKey = false;
  int16_t script = 0;
  std::string leaves;
};

class Search {
 public:
  // runs: each move holds a direction until the gardener stops (RunByRuns).
  Search(const LevelData& level, const SearchLimits& limits, bool runs = false)
      : level_(level), limits_(limits), runs_(runs) {
    bool water = false;
    for (const auto& column : level.tiles) water = water || std::count(column.begin(), column.end(), TILE_WATER) > 0;
    trackEnergy_ = water;
    trackVars_ = false;
    for (const auto& column : level.tiles) {
      timed_ = timed_ || std::any_of(column.begin(), column.end(), IsCrusherCode);
    }
    if (timed_) {
      trackEnergy_ = true;
      for (int c = 59; c <= 77; ++c) {
        for (int k = 0; k < kPhases; ++k) crusherAt_[c - 59][k] = CrusherAfter(static_cast<int16_t>(c), k);
      }
    }
    phases_ = timed_ ? kPhases : 1;
    for (const auto& [n, lines] : level.scripts) {
      std::set<std::string> set;  // variables set so far in this script
      bool acts = false;
      for (const std::string& line : lines) {
        const std::string w = CommandWordOf(line);
        if (w == "SET_X" || w == "SET_Y" || w == "SET_V") set.insert(w.substr(4));
        const bool usesX = w == "C_BLK" || w == "M_FRT", usesV = w == "C_BLK" || w == "HELTH" || w == "LEVEL" ||
                                                                w == "O_DOR";
        if (usesX || usesV) acts = true;
        if ((usesX && (!set.count("X") || !set.count("Y"))) || (usesV && !set.count("V"))) trackVars_ = true;
        if (w == "HELTH" || w == "C_BLK") trackEnergy_ = true;
      }
      if (acts) acting_.insert(n);
    }
  }

  // The shortest route a step at a time, and everything it reaches.
  Route Run();
  // The shortest route by runs.
  Route RunByRuns();

 private:
  // The route's start, and the player standing on a trigger there; false
  // without a start.
  bool Begin(Route& route);
  // The route from the start to the goal node and the last move from it.
  void Trace(Route& route, int goal, const Next& last, int lastRun);
  void Unreached(Route& route);
  static uint8_t KeysOfStep(Cell from, Cell to);

  // A run from a node with the keys held: every step it takes, until it
  // stops, leaves or kills. Returns its last step's outcome (Blocked when it
  // ran into something, or ends as Move when something happened under the
  // player); `each` sees every step that moves.
  template <class Each>
  Next Walk(const Node& from, uint8_t keys, Each each) {
    Node at = from;
    for (;;) {
      const Cell c = CellAt(at.cell);
      const auto [dx, dy] = StepOfKeys(keys, c);
      if (dx == 0 && dy == 0) {
        Next n;
        n.kind = Next::Blocked;
        return n;
      }
      const int to = Index(c.column + dx, c.row + dy);
      metCrusher_ = metCrusher_ || (timed_ && IsCrusherCode(tiles_[at.world][to]));
      Next n = Step(at, to);
      if (n.kind != Next::Move) return n;
      at.world = n.changed ? Intern(n.key) : at.world;
      at.cell = static_cast<int16_t>(n.cell);
      at.energy = static_cast<int16_t>(n.energy);
      at.phase = static_cast<int8_t>(n.phase);
      at.steps += 1;
      at.stepCell = static_cast<int16_t>(to);
      at.script = n.script;
      at.key = n.tookKey;
      each(at);
      // A key taken, a script run (a move, a changed map, energy): the
      // player lets go.
      if (n.tookKey || n.script != 0) return n;
    }
  }

  // Whether an arrival is no better than one already queued: by steps, the
  // energy decides; by runs, fewer steps count too.
  bool Dominated(int world, int cell, int phase, int steps, int energy) {
    if (runs_ && settled_[world][cell * phases_ + phase] >= energy) return true;  // taken with no more steps
    if (Best(world, cell, phase) < energy) return false;
    return !runs_ || steps_[world][cell * phases_ + phase] <= steps;
  }
  void Record(const Node& node) {
    Best(node.world, node.cell, node.phase) = node.energy;
    if (runs_) steps_[node.world][node.cell * phases_ + node.phase] = node.steps;
  }
  bool OverLimits() const {
    return nodes_.size() > limits_.states || worldKeys_.size() * WorldBytes() > limits_.worldBytes;
  }

  int16_t Tile(const Next& n, int world, int cell) const {
    if (n.changed) {
      auto it = std::lower_bound(n.key.tiles.begin(), n.key.tiles.end(), std::pair<int16_t, int16_t>{cell, INT16_MIN});
      if (it != n.key.tiles.end() && it->first == cell) return it->second;
      const Cell c = CellAt(cell);
      return level_.tiles[c.column][c.row];
    }
    return tiles_[world][cell];
  }

  void SetTile(Next& n, int cell, int16_t code) {
    n.changed = true;
    const Cell c = CellAt(cell);
    auto it = std::lower_bound(n.key.tiles.begin(), n.key.tiles.end(), std::pair<int16_t, int16_t>{cell, INT16_MIN});
    const bool drawn = level_.tiles[c.column][c.row] == code;
    if (it != n.key.tiles.end() && it->first == cell) {
      if (drawn) n.key.tiles.erase(it);
      else it->second = code;
    } else if (!drawn) {
      n.key.tiles.insert(it, {static_cast<int16_t>(cell), code});
    }
  }

  int16_t DrawnCode(int cell) const {
    const Cell c = CellAt(cell);
    return level_.tiles[c.column][c.row];
  }

  // A drawn crusher as it stands in that phase; everything else as it is.
  int16_t CodeAt(int world, int cell, int phase) const {
    const int16_t code = tiles_[world][cell];
    if (!timed_ || !IsCrusherCode(code) || DrawnCode(cell) != code) return code;  // a script's crusher is waited out
    return crusherAt_[code - 59][phase];
  }

  // A pass standing still costs what the cell under the player costs.
  void Wait(const Node& node, int index) {
    Node next = node;
    next.phase = static_cast<int8_t>(NextPhase(node.phase));
    next.parent = index;
    next.stepCell = -1;
    next.script = 0;
    next.key = false;
    next.run = -1;
    const PlayerEffect underfoot = RoleOf(CodeAt(node.world, node.cell, node.phase)).player;
    if (underfoot == PlayerEffect::Water || underfoot == PlayerEffect::Crusher) {
      if (--next.energy <= 0) return;
    }
    if (Dominated(next.world, next.cell, next.phase, next.steps, next.energy)) return;
    Push(next, true);
  }

  size_t WorldBytes() const {
    return kCells * (sizeof(int16_t) * (2 + static_cast<size_t>(phases_)) +
                     (runs_ ? (sizeof(int) + sizeof(int16_t)) * phases_ : 0));
  }

  int16_t& Best(int world, int cell, int phase) { return best_[world][cell * phases_ + phase]; }

  bool Armed(int world, int cell) const { return triggers_[world][cell] >= 1 && acting_.count(triggers_[world][cell]); }

  void OpenDoors(Next& n, int world, int16_t id) {
    for (int i = 0; i < kCells; ++i) {
      const Cell c = CellAt(i);
      if (level_.links[c.column][c.row] == id && Tile(n, world, i) == TILE_CLOSED_DOOR) SetTile(n, i, TILE_FLOOR);
    }
  }

  // The step from a node onto a cell next to it, and the trigger there.
  Next Step(const Node& from, int to) {
    Next n;
    const int w = from.world;
    const int16_t code = CodeAt(w, to, from.phase);
    n.cell = to;
    n.energy = from.energy;
    n.phase = timed_ ? NextPhase(from.phase) : 0;
    const bool cycling = timed_ && IsCrusherCode(code) && tiles_[w][to] == DrawnCode(to);
    switch (cycling ? RoleOf(code).player : EffectInRoute(code)) {
      case PlayerEffect::Blocked:
        n.kind = Next::Blocked;
        return n;
      case PlayerEffect::Crusher:
        // Pressing into a shut crusher costs energy and goes nowhere: the
        // search waits for it instead.
        n.kind = Next::Blocked;
        return n;
      case PlayerEffect::Exit: {
        const Cell c = CellAt(to);
        n.kind = Next::Leave;
        n.leaves = "by the exit at column " + std::to_string(c.column) + ", row " + std::to_string(c.row);
        return n;
      }
      case PlayerEffect::Water:
        if (trackEnergy_ && --n.energy <= 0) return n;  // drowned
        break;
      case PlayerEffect::EnergyItem:
        if (trackEnergy_) {
          n.key = worldKeys_[w];
          n.energy = std::min(n.energy + 25, kMostEnergy);
          SetTile(n, to, TILE_FLOOR);
        }
        break;
      case PlayerEffect::Key: {
        n.key = worldKeys_[w];
        SetTile(n, to, TILE_FLOOR);
        const Cell c = CellAt(to);
        OpenDoors(n, w, level_.links[c.column][c.row]);
        n.tookKey = true;
        break;
      }
      default:
        break;
    }
    n.kind = Next::Move;
    if (Armed(w, to)) {
      if (!n.changed) n.key = worldKeys_[w];
      RunTrigger(n, w);
    }
    return n;
  }

  void Fire(Next& n, int cell) {
    auto it = std::lower_bound(n.key.fired.begin(), n.key.fired.end(), cell);
    if (it == n.key.fired.end() || *it != cell) n.key.fired.insert(it, static_cast<int16_t>(cell));
    n.changed = true;
  }

  // The script of the trigger under the player, as the game runs it: what
  // changes the map, moves the player, opens doors, changes energy or leaves.
  void RunTrigger(Next& n, int world = 0) {
    const Cell c = CellAt(n.cell);
    const int16_t script = level_.triggers[c.column][c.row];
    n.script = script;
    int16_t x = n.key.x, y = n.key.y, v = n.key.v;
    for (const std::string& line : level_.scripts.at(script)) {
      if (line.size() < 5) continue;
      const std::string w = CommandWordOf(line);
      try {
        if (w == "SET_X") x = TextToInt16(line.substr(5));
        if (w == "SET_Y") y = TextToInt16(line.substr(5));
        if (w == "SET_V") v = TextToInt16(line.substr(5));
        if (w == "C_BLK" && Inside(x, y)) SetTile(n, Index(x, y), v);
        if (w == "O_DOR") OpenDoors(n, world, v);
        if (w == "M_FRT") {
          Mul16(16, x), Mul16(16, y);
          if (!Inside(x, y)) {  // off the map: no way on from there
            n.kind = Next::None;
            return;
          }
          n.cell = Index(x, y);
        }
        if (w == "HELTH") {
          const int sum = n.energy + v;
          if (sum <= 0) {
            n.kind = Next::None;
            return;
          }
          n.energy = std::min(sum, kMostEnergy);
        }
        if (w == "LEVEL") {
          Add16(v, -1);
          n.kind = Next::Leave;
          n.leaves = "by script " + std::to_string(script) + "'s jump to level " + std::to_string(v);
          return;
        }
      } catch (const GameFailure&) {
        // the game reports the line and goes on with the next
      }
    }
    if (trackVars_) n.key.x = x, n.key.y = y, n.key.v = v;
    // The trigger under the player now is the one that stops running.
    const Cell now = CellAt(n.cell);
    if (level_.triggers[now.column][now.row] >= 1 && acting_.count(level_.triggers[now.column][now.row])) {
      Fire(n, n.cell);
    }
    n.changed = true;
  }

  int Intern(const WorldKey& key) {
    auto [it, added] = ids_.try_emplace(key, static_cast<int>(worldKeys_.size()));
    if (!added) return it->second;
    worldKeys_.push_back(key);
    std::vector<int16_t> tiles(kCells), triggers(kCells);
    for (int i = 0; i < kCells; ++i) {
      const Cell c = CellAt(i);
      tiles[i] = level_.tiles[c.column][c.row];
      triggers[i] = level_.triggers[c.column][c.row];
    }
    for (const auto& [cell, code] : key.tiles) tiles[cell] = code;
    for (int16_t cell : key.fired) triggers[cell] = 0;
    tiles_.push_back(std::move(tiles));
    triggers_.push_back(std::move(triggers));
    best_.emplace_back(kCells * phases_, INT16_MIN);
    if (runs_) steps_.emplace_back(kCells * phases_, INT32_MAX);
    if (runs_) settled_.emplace_back(kCells * phases_, INT16_MIN);
    return it->second;
  }

  // By steps the queue is a deque (waits at its front); by runs a bucket
  // of nodes for each count of steps.
  void Push(const Node& node, bool atFront) {
    Record(node);
    reached_[node.cell] = true;
    nodes_.push_back(node);
    const int index = static_cast<int>(nodes_.size()) - 1;
    if (runs_) {
      if (buckets_.size() <= static_cast<size_t>(node.steps)) buckets_.resize(node.steps + 1);
      buckets_[node.steps].push_back(index);
    } else if (atFront) {
      queue_.push_front(index);
    } else {
      queue_.push_back(index);
    }
  }

  void Offer(const Next& n, int steps, int stepCell, int parent) {
    const int world = n.changed ? Intern(n.key) : nodes_[parent].world;
    if (Dominated(world, n.cell, n.phase, steps, n.energy)) return;
    reached_[stepCell] = true;
    Push(Node{world, static_cast<int16_t>(n.cell), static_cast<int16_t>(n.energy), static_cast<int8_t>(n.phase), steps,
              parent, static_cast<int16_t>(stepCell), n.script, n.tookKey},
         steps == (parent >= 0 ? nodes_[parent].steps : 0));
  }

  const LevelData& level_;
  const SearchLimits limits_;
  const bool runs_;
  bool trackEnergy_ = false;
  bool trackVars_ = false;
  bool timed_ = false;  // the level has crushers: the search follows their phase
  int phases_ = 1;
  int16_t crusherAt_[19][kPhases] = {};
  std::deque<int> queue_;
  bool metCrusher_ = false;  // a run since it was cleared met a crusher, open or shut
  std::vector<std::vector<int>> buckets_;
  std::set<int> acting_;  // scripts that change what the search follows
  std::map<WorldKey, int> ids_;
  std::vector<WorldKey> worldKeys_;
  std::vector<std::vector<int16_t>> tiles_, triggers_, best_;
  std::vector<std::vector<int>> steps_;  // by runs: the steps of the arrival best_ holds
  std::vector<std::vector<int16_t>> settled_;  // by runs: the most energy of an arrival taken from the queue
  std::vector<Node> nodes_;
  std::vector<bool> reached_ = std::vector<bool>(kCells, false);
};

}  // namespace orch::levels::route_search
