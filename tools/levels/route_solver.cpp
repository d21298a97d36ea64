#include "levels/route_solver.h"

#include <algorithm>
#include <compare>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/tiles.h"
#include "levels/script_lines.h"
#include "levels/solution.h"

namespace orch::levels {

const char* const kRouteAssumptions =
    "drones are not simulated; crushers cycle as drawn, and a wait for one costs what standing still costs "
    "(1 energy a pass inside a shut crusher or in water); a crusher a script draws, an opening door and a "
    "vanishing item are waited out; one step a pass (the speed item is not used)";

namespace {

constexpr int kCells = kColumns * kRows;
constexpr int kStartEnergy = 100;
constexpr int kMostEnergy = 500;
// After this many passes every crusher has started up and its cycle repeats
// every kCrusherCycle passes.
constexpr int kCrusherWarmUp = 9;
constexpr int kCrusherCycle = 10;
constexpr int kPhases = kCrusherWarmUp + kCrusherCycle;

bool IsCrusherCode(int16_t code) { return code >= 59 && code <= 77; }

// The code a drawn crusher shows after `phase` passes of animation, by the
// game's own animation of tiles.
int16_t CrusherAfter(int16_t code, int phase) {
  for (int k = 0; k < phase; ++k) code = RoleOf(code).animateTo;
  return code;
}

// Passes after the pass that takes an item, or opens a door, before the
// player may enter its cell: the item's four vanishing frames, the door's
// eight opening frames, each one pass of tile animation.
constexpr int kItemVanishes = 3;
constexpr int kDoorOpens = 7;

int NextPhase(int phase) { return phase + 1 < kPhases ? phase + 1 : kCrusherWarmUp; }

int Index(int x, int y) { return x * kRows + y; }
Cell CellAt(int i) { return Cell{i / kRows, i % kRows}; }
bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kColumns && y < kRows; }

bool IsItemCode(int16_t code) {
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
PlayerEffect EffectInRoute(int16_t code) {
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
};

struct Next {
  enum Kind { None, Move, Leave } kind = None;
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
  Search(const LevelData& level, const SearchLimits& limits) : level_(level), limits_(limits) {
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

  Route Run() {
    Route route;
    const Cell start = PlayerStart(level_);
    if (start.column < 0) return route;
    route.hasStart = true;
    route.start = start;
    reached_[Index(start.column, start.row)] = true;
    Intern(WorldKey{});
    Push(Node{0, static_cast<int16_t>(Index(start.column, start.row)), kStartEnergy, 0, 0, -1, -1, 0, false}, false);
    // A player who stands still at the start runs the trigger under it.
    const int startCell = Index(start.column, start.row);
    if (Armed(0, startCell)) {
      Next n;
      n.key = worldKeys_[0];
      n.cell = startCell;
      n.energy = kStartEnergy;
      n.phase = timed_ ? NextPhase(0) : 0;
      n.kind = Next::Move;
      RunTrigger(n);
      if (n.kind == Next::Move) Offer(n, 0, startCell, -1);
    }
    int goal = -1;
    Next goalStep;
    // Steps cost 1 and waits 0: the queue takes waits at its front.
    while (!queue_.empty()) {
      if (nodes_.size() > limits_.states || worldKeys_.size() * WorldBytes() > limits_.worldBytes) {
        route.complete = false;
        break;
      }
      const int i = queue_.front();
      queue_.pop_front();
      const Node node = nodes_[i];
      if (node.energy < Best(node.world, node.cell, node.phase)) continue;  // a better arrival came later
      const Cell c = CellAt(node.cell);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || !Inside(c.column + dx, c.row + dy)) continue;
          Next n = Step(node, Index(c.column + dx, c.row + dy));
          if (n.kind == Next::Leave && goal < 0) {
            goal = i;
            goalStep = n;
          }
          if (n.kind == Next::Move) Offer(n, node.steps + 1, Index(c.column + dx, c.row + dy), i);
        }
      }
      if (timed_) Wait(node, i);
    }
    route.states = static_cast<long>(nodes_.size());
    if (goal >= 0) Trace(route, goal, goalStep);
    Unreached(route);
    return route;
  }

 private:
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
    const PlayerEffect underfoot = RoleOf(CodeAt(node.world, node.cell, node.phase)).player;
    if (underfoot == PlayerEffect::Water || underfoot == PlayerEffect::Crusher) {
      if (--next.energy <= 0) return;
    }
    if (Best(next.world, next.cell, next.phase) >= next.energy) return;
    Push(next, true);
  }

  size_t WorldBytes() const { return kCells * sizeof(int16_t) * (2 + static_cast<size_t>(phases_)); }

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
        return n;
      case PlayerEffect::Crusher:
        // Pressing into a shut crusher costs energy and goes nowhere: the
        // search waits for it instead.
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
    return it->second;
  }

  void Push(const Node& node, bool atFront) {
    Best(node.world, node.cell, node.phase) = node.energy;
    reached_[node.cell] = true;
    nodes_.push_back(node);
    const int index = static_cast<int>(nodes_.size()) - 1;
    if (atFront) queue_.push_front(index);
    else queue_.push_back(index);
  }

  void Offer(const Next& n, int steps, int stepCell, int parent) {
    const int world = n.changed ? Intern(n.key) : nodes_[parent].world;
    if (Best(world, n.cell, n.phase) >= n.energy) return;
    reached_[stepCell] = true;
    Push(Node{world, static_cast<int16_t>(n.cell), static_cast<int16_t>(n.energy), static_cast<int8_t>(n.phase), steps,
              parent, static_cast<int16_t>(stepCell), n.script, n.tookKey},
         steps == (parent >= 0 ? nodes_[parent].steps : 0));
  }

  static uint8_t KeysOfStep(Cell from, Cell to) {
    const int dx = to.column - from.column, dy = to.row - from.row;
    return static_cast<uint8_t>((dx < 0 ? kKeyLeft : 0) | (dx > 0 ? kKeyRight : 0) | (dy < 0 ? kKeyUp : 0) |
                                (dy > 0 ? kKeyDown : 0));
  }

  // The route as passes of keys. A taken item vanishes for a few passes and
  // an opening door takes a few more before the player may enter it: where
  // the route comes back too soon, it waits.
  void Trace(Route& route, int goal, const Next& last) {
    std::vector<int> chain;
    for (int i = goal; i >= 0; i = nodes_[i].parent) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    route.found = true;
    route.leaves = last.leaves;
    std::vector<int> ready(kCells, 0);    // the first pass the player may enter the cell
    std::vector<bool> taken(kCells, false);
    auto step = [&](Cell from, int to) {
      int wait = ready[to] - static_cast<int>(route.keys.size());
      // Crushers keep their phase over whole cycles of waiting.
      if (wait > 0 && timed_) wait = (wait + kCrusherCycle - 1) / kCrusherCycle * kCrusherCycle;
      for (int p = 0; p < wait; ++p) route.keys.push_back(0);
      route.waits += std::max(0, wait);
      route.keys.push_back(KeysOfStep(from, CellAt(to)));
      if (IsItemCode(DrawnCode(to)) && !taken[to]) {
        taken[to] = true;
        ready[to] = static_cast<int>(route.keys.size()) + kItemVanishes;
      }
    };
    Cell at = route.start;
    int world = 0;
    for (int i : chain) {
      const Node& node = nodes_[i];
      if (node.parent < 0 && node.stepCell >= 0) route.keys.push_back(0);  // stood on the start's trigger
      if (node.parent >= 0 && node.stepCell < 0) {
        ++route.waits;
        route.keys.push_back(0);
      }
      if (node.parent >= 0 && node.stepCell >= 0) {
        step(at, node.stepCell);
        route.cells.push_back(CellAt(node.cell));
      }
      for (int c = 0; c < kCells; ++c) {
        if (tiles_[world][c] == TILE_CLOSED_DOOR && tiles_[node.world][c] != TILE_CLOSED_DOOR) {
          ready[c] = static_cast<int>(route.keys.size()) + kDoorOpens;
        }
      }
      world = node.world;
      at = CellAt(node.cell);
      const Cell where = CellAt(node.stepCell >= 0 ? node.stepCell : node.cell);
      if (node.key) route.events.push_back({node.steps, where, "takes the key"});
      if (node.script != 0) route.events.push_back({node.steps, where, "runs script " + std::to_string(node.script)});
    }
    step(at, last.cell);
    const Cell end = CellAt(last.cell);
    route.cells.push_back(end);
    route.steps = nodes_[goal].steps + 1;
    if (last.tookKey) route.events.push_back({route.steps, end, "takes the key"});
    if (last.script != 0) route.events.push_back({route.steps, end, "runs script " + std::to_string(last.script)});
  }

  void Unreached(Route& route) {
    for (int i = 0; i < kCells; ++i) {
      const Cell c = CellAt(i);
      if (reached_[i]) continue;
      const int16_t code = level_.tiles[c.column][c.row];
      if (IsItemCode(code)) route.items.push_back(c);
      if (code == TILE_KEY) route.keysUnreached.push_back(c);
      const int16_t n = level_.triggers[c.column][c.row];
      if (n >= 1 && level_.scripts.count(n)) route.triggers.push_back({n, c});
    }
  }

  const LevelData& level_;
  const SearchLimits limits_;
  bool trackEnergy_ = false;
  bool trackVars_ = false;
  bool timed_ = false;  // the level has crushers: the search follows their phase
  int phases_ = 1;
  int16_t crusherAt_[19][kPhases] = {};
  std::deque<int> queue_;
  std::set<int> acting_;  // scripts that change what the search follows
  std::map<WorldKey, int> ids_;
  std::vector<WorldKey> worldKeys_;
  std::vector<std::vector<int16_t>> tiles_, triggers_, best_;
  std::vector<Node> nodes_;
  std::vector<bool> reached_ = std::vector<bool>(kCells, false);
};

}  // namespace

Route SolveRoute(const LevelData& level, const SearchLimits& limits) { return Search(level, limits).Run(); }

}  // namespace orch::levels
