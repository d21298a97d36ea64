/*
 * Works out a level's design figures: its loops, and each drone found from its start markers with
 * the cells it can reach. A trace with a start adds walk counts, how often each drone came near
 * the player, and the mechanics met. DesignWarnings and DesignText turn the figures into text and
 * use the traced counts only when traced is set.
 */
#include "levels/design_figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "game/tiles.h"
#include "levels/map_shape.h"
#include "levels/script_lines.h"

namespace orch::levels {
namespace {

std::string Where(Cell c) { return "column " + std::to_string(c.column) + ", row " + std::to_string(c.row); }

void AddIf(std::vector<std::string>& to, bool met, const std::string& name) {
  if (met) to.push_back(name);
}

std::vector<std::string> MetMechanics(const LevelData& level, const SolutionTrace& trace,
                                      const std::vector<DroneFigures>& drones) {
  bool water = false, key = false, door = false, crusher = false, energy = false, speed = false, brake = false;
  for (const TracedStep& s : trace.steps) {
    const int16_t code = s.code;
    // Doors are judged by the tile drawn in the level at the step's target, the other mechanics by
    // the step's own code.
    const int16_t drawn = level.tiles[s.to.column][s.to.row];
    water = water || code == TILE_WATER;
    key = key || code == TILE_KEY;
    door = door || (drawn >= TILE_CLOSED_DOOR && drawn <= 57);
    crusher = crusher || (code >= 59 && code <= 77);
    energy = energy || code == 33;
    speed = speed || code == 43;
    brake = brake || code == 38;
  }
  std::vector<std::string> met;
  AddIf(met, water, "water");
  // Both together give one entry, "keys and doors".
  AddIf(met, key || door, key && door ? "keys and doors" : key ? "keys" : "doors");
  AddIf(met, crusher, "crushers");
  AddIf(met, energy, "energy");
  AddIf(met, speed, "speed");
  AddIf(met, brake, "brake");
  // A drone counts as met only when it moved and came near the player in at least one pass.
  for (const DroneFigures& d : drones) AddIf(met, d.moved && d.nearPasses > 0, DroneName(d.slot));
  std::set<std::string> words;
  // Only scripts the trace ran and the level still holds count. The set keeps each command word
  // once, in sorted order, and the empty word is dropped.
  for (int n : trace.scripts) {
    if (!level.scripts.count(n)) continue;
    for (const std::string& line : level.scripts.at(n)) words.insert(CommandWordOf(line));
  }
  words.erase("");
  if (!words.empty()) {
    std::string list;
    for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
    met.push_back("scripts (" + list + ")");
  }
  return met;
}

}  // namespace

std::string DroneName(int slot) {
  static const char* names[] = {"chaser", "column patroller", "row patroller"};
  // The slot must be 0, 1 or 2; DesignFiguresOf makes slots only from codes between the first and
  // last drone start codes.
  return names[slot];
}

std::string ShareText(double share) {
  char text[16];
  // Two decimals: a share of 0.4 reads "0.40".
  std::snprintf(text, sizeof text, "%.2f", share);
  return text;
}

DesignFigures DesignFiguresOf(const LevelData& level, const SolutionTrace* trace) {
  DesignFigures f;
  f.loops = LoopsOf(level);
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      const int16_t code = level.tiles[x][y];
      if (code < TILE_DRONE0_START || code > TILE_DRONE2_START) continue;
      const int slot = code - TILE_DRONE0_START;
      // The loader places a drone on the last of its markers.
      auto same = std::find_if(f.drones.begin(), f.drones.end(), [&](const DroneFigures& d) { return d.slot == slot; });
      // The scan runs column by column, top to bottom, so a later marker in that order replaces
      // the earlier one of the same slot.
      DroneFigures d{slot, Cell{x, y}, DroneReach(level, slot, Cell{x, y}), 0};
      if (same != f.drones.end()) *same = d;
      else f.drones.push_back(d);
    }
  }
  // Sorting by slot fixes the order of the text and the warnings, whatever the drones' places.
  std::sort(f.drones.begin(), f.drones.end(), [](const DroneFigures& a, const DroneFigures& b) { return a.slot < b.slot; });
  // A trace whose start column is negative counts as no trace: only the untraced figures are
  // returned.
  if (trace == nullptr || trace->start.column < 0) return f;

  f.traced = true;
  f.passes = static_cast<int>(trace->player.size());
  const CellSet corridor = CorridorCells(level);
  std::vector<int> visits(kColumns * kRows, 0);
  auto count = [&](Cell c) -> int& { return visits[c.column * kRows + c.row]; };
  // The start counts as a first visit, so stepping back onto it is a retread.
  count(trace->start) = 1;
  for (const TracedStep& s : trace->steps) {
    int& n = count(s.to);
    ++f.steps;
    // n is the number of visits before this step. On A, B, A, B, A the third step has n = 1 (a
    // retread), and the fifth has n = 2, counting both as a retread and as a third visit.
    if (n >= 1) ++f.retreadSteps;
    if (n >= 2) ++f.thirdSteps;
    if (corridor[s.to.column][s.to.row]) ++f.corridorSteps;
    ++n;
  }
  CellSet stood{};  // a script's jump lands the player on a cell without a step
  stood[trace->start.column][trace->start.row] = true;
  for (const TracedStep& s : trace->steps) stood[s.to.column][s.to.row] = true;
  // Positions outside the map are skipped.
  for (const Cell& c : trace->player) {
    if (c.column >= 0 && c.row >= 0 && c.column < kColumns && c.row < kRows) stood[c.column][c.row] = true;
  }
  for (const auto& column : stood) f.distinctCells += static_cast<int>(std::count(column.begin(), column.end(), true));
  for (DroneFigures& d : f.drones) {
    const std::vector<Cell>& at = trace->drones[d.slot];
    // A drone's positions are matched with the player's pass by pass, up to the shorter list.
    for (size_t p = 0; p < at.size() && p < trace->player.size(); ++p) {
      const Cell& me = trace->player[p];
      d.moved = d.moved || at[p].column != d.start.column || at[p].row != d.start.row;
      // Near means both the column and the row lie within kNearCells, so a diagonal offset of
      // kNearCells in each still counts.
      if (std::abs(at[p].column - me.column) <= kNearCells && std::abs(at[p].row - me.row) <= kNearCells) ++d.nearPasses;
    }
  }
  f.met = MetMechanics(level, *trace, f.drones);
  return f;
}

std::vector<std::string> DesignWarnings(const DesignFigures& f) {
  std::vector<std::string> warnings;
  for (const DroneFigures& d : f.drones) {
    const std::string name = "the " + DroneName(d.slot) + " at " + Where(d.start);
    // Each drone gets at most one warning, and being walled in (only its own cell) outranks the
    // traced ones.
    if (d.reach <= 1) {
      warnings.push_back(name + " cannot move: it is walled in");
    } else if (f.traced && !d.moved) {
      // A patroller stops for good when a drone before it looks outside the
      // map, as an absent column patroller left in the corner does.
      warnings.push_back(name + " stands still all the solution long");
    } else if (f.traced && d.nearPasses == 0) {
      warnings.push_back(name + " never comes within " + std::to_string(kNearCells) + " cells of the player");
    }
  }
  return warnings;
}

std::string DesignText(const DesignFigures& f) {
  std::string out = "  ground: " + std::to_string(f.loops) + (f.loops == 1 ? " loop" : " loops") +
                    " (obstacles a player can walk round, every door open)\n";
  for (const DroneFigures& d : f.drones) {
    out += "  " + DroneName(d.slot) + " at " + Where(d.start) + ": can reach " + std::to_string(d.reach) +
           (d.reach == 1 ? " cell" : " cells");
    if (f.traced) {
      out += ", within " + std::to_string(kNearCells) + " cells of the player for " + std::to_string(d.nearPasses) +
             " of " + std::to_string(f.passes) + " passes";
    }
    out += "\n";
  }
  // Without a trace, the text ends after the drones.
  if (!f.traced) return out;
  out += "  walk: " + std::to_string(f.distinctCells) + " distinct cells in " + std::to_string(f.steps) +
         " moving steps; retread " + ShareText(f.Share(f.retreadSteps)) + " (" + std::to_string(f.retreadSteps) +
         " steps onto a walked cell), third visits " + ShareText(f.Share(f.thirdSteps)) + " (" +
         std::to_string(f.thirdSteps) + "); " + ShareText(f.Share(f.corridorSteps)) +
         " of the steps in one-cell corridors\n";
  std::string met;
  for (const std::string& m : f.met) met += (met.empty() ? "" : ", ") + m;
  // An empty list reads "none".
  out += "  met: " + (met.empty() ? std::string("none") : met) + "\n";
  return out;
}

}  // namespace orch::levels
