/*
 * Works out the figures of one level and of a whole set, and renders them as the compiler's text
 * and as rows of the README's level table. FiguresOf gathers everything: the map's items,
 * mechanics and routes, then, with a solution, its replay, trace and, for human checks, the
 * jitter, wait and restart plays. FiguresWarnings, FiguresText and LevelTableRow only read the
 * LevelFigures it fills. SetFiguresOf folds many LevelFigures into medians and a first-level list
 * of mechanics. Its overlaps stay empty until a caller fills them from OverlapsOf.
 */
#include "levels/figures.h"

#include <algorithm>
#include <set>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/tiles.h"
#include "levels/jitter.h"
#include "levels/script_lines.h"
#include "levels/solution_trace.h"

namespace orch::levels {
namespace {

// The tile codes FiguresOf counts as items; each one found adds RoleOf(code).points to the item
// points.
constexpr int16_t kItemCodes[] = {13, 18, 23, 28, 33, 38, 43};

// True when any tile of the map has a code in the closed range from..to. Both ends count, so from
// == to asks about a single code.
bool Uses(const LevelData& level, int16_t from, int16_t to) {
  for (const auto& column : level.tiles) {
    for (int16_t code : column) {
      if (code >= from && code <= to) return true;
    }
  }
  return false;
}

// The scripts that some trigger of the level runs.
std::set<int> TriggeredScripts(const LevelData& level) {
  std::set<int> used;
  for (const auto& column : level.triggers) {
    for (int16_t n : column) {
      // Trigger values below 1 and numbers with no script are skipped, and the set keeps each
      // script once however many triggers run it.
      if (n >= 1 && level.scripts.count(n)) used.insert(n);
    }
  }
  return used;
}

// What the POINT lines of a script add, with V followed through its SET_V
// lines as the game reads them.
int ScriptPoints(const std::vector<std::string>& lines) {
  // V starts at 0, so a POINT line met before any SET_V adds nothing. For SET_V 10, POINT, POINT
  // the result is 20.
  int v = 0;
  int points = 0;
  for (const std::string& line : lines) {
    const std::string word = CommandWordOf(line);
    try {
      // The number is read from the text after the five letters of SET_V, and must come through
      // ToInt16 as well as TextToNumber.
      if (word == "SET_V") v = ToInt16(TextToNumber(line.substr(5)));
    } catch (const GameFailure&) {
      // the game skips the line; V stays
    }
    // A POINT line adds V as it stands at that line, so a later SET_V changes only the POINT lines
    // after it.
    if (word == "POINT") points += v;
  }
  return points;
}

std::string Join(const std::vector<std::string>& parts, const std::string& between) {
  std::string out;
  // The separator goes only between parts, so an empty list gives "" and a single part comes back
  // alone.
  for (const std::string& p : parts) out += (out.empty() ? "" : between) + p;
  return out;
}

// "THE GARDEN GATE" as a name in running text: "The garden gate".
std::string SentenceCase(const std::string& text) {
  std::string out = text;
  // Starts at index 1, so the first character keeps its case and only ASCII capitals after it are
  // lowered; other bytes pass through unchanged.
  for (size_t i = 1; i < out.size(); ++i) {
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
  }
  return out;
}

// Text from a level file in a Markdown table: shown as it is, never as
// markup, and never ending the cell.
std::string MarkdownText(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Each of these characters gets a backslash in front of it. That includes the pipe, which
    // would otherwise end the table cell.
    if (std::string("\\`*_[]<>|~&").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// "1 step", "27 steps".
std::string Count(int n, const std::string& thing) {
  // A word already ending in s takes "es" ("pass" becomes "passes"), any other takes "s". Only n
  // == 1 keeps the singular, so 0 is plural.
  const std::string plural = thing.back() == 's' ? thing + "es" : thing + "s";
  return std::to_string(n) + " " + (n == 1 ? thing : plural);
}

std::string WalkText(const PlainWalk& walk) {
  // The missing start is checked first, so a map without one never reads as gated.
  if (!walk.hasStart) return "no player start";
  if (!walk.reachesExit) return "gated";
  return "open: a plain walk of " + Count(walk.steps, "step");
}

std::string LookText(const LevelFigures& f) {
  std::vector<std::string> faults;
  // A wait fault that begins with "standing still" is a death during the wait itself. Any other
  // non-empty fault means the solution failed once the wait was over.
  if (f.waitFault.rfind("standing still", 0) == 0) faults.push_back("dies at the start");
  else if (!f.waitFault.empty()) faults.push_back("solution fails after it");
  if (!f.restartFaults.empty()) faults.push_back("dies after a restart");
  return faults.empty() ? "safe" : Join(faults, ", ");
}

double Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // With an odd count this is the middle value. With an even count it is the mean of the two
  // middle values, so for {3, 4, 7, 8} it gives 5.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double MedianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::string NumberText(double value) {
  const long whole = static_cast<long>(value);
  // Whole values print with no decimals; any other value prints as its whole part plus ".5". That
  // fits the medians of whole numbers, which are always whole or halves.
  return whole == value ? std::to_string(whole) : std::to_string(whole) + ".5";
}

// The misses of the jitter replays that the text lists.
constexpr size_t kMissesShown = 3;

// "188 of 200 replays reach the exit (94 %; 95 % should)"
std::string JitterText(const JitterOutcome& j) {
  // Integer division truncates, so 188 of 200 gives 94 and 199 of 200 gives 99. With no replays
  // the percent is 0 and no division happens.
  const int percent = j.replays == 0 ? 0 : j.reached * 100 / j.replays;
  return std::to_string(j.reached) + " of " + std::to_string(j.replays) + " replays reach the exit (" +
         std::to_string(percent) + " %; " + std::to_string(kJitterRatePercent) + " % should)";
}

std::string Places(const std::vector<Cell>& cells) {
  std::string out;
  for (const Cell& c : cells) {
    out += (out.empty() ? "" : "; ") + std::string("column ") + std::to_string(c.column) + ", row " + std::to_string(c.row);
  }
  return out;
}

// The solver's shortest route beside the solution, and what no route reaches.
std::string RouteLine(const LevelFigures& f) {
  // Without a player start there is no route to report, and the whole block is left out of the
  // text.
  if (!f.route.hasStart) return "";
  std::string out = "  route: ";
  if (!f.route.found) {
    out += "no route leaves the level";
  } else {
    out += "the shortest takes " + Count(f.route.steps, "step");
    if (f.route.waits > 0) out += " and " + Count(f.route.waits, "pass") + " of waiting";
    if (f.design.traced) out += ", beside the solution's " + std::to_string(f.design.steps) + " moving steps";
    out += "; in the game: " + RoutePlayText(f.routePlay);
  }
  // Where no route leaves in steps, none leaves by runs either.
  if (f.route.found && f.runs.found) {
    // Both routes exist here, so both the route by runs and its play in the game are shown.
    out += "\n  by runs: the shortest playable takes " + Count(f.runs.steps, "step") + " in " + Count(f.runs.runs, "run");
    if (f.runs.waits > 0) out += " and " + Count(f.runs.waits, "pass") + " of waiting";
    out += "; in the game: " + RoutePlayText(f.runsPlay);
  } else if (f.route.found) {
    // This branch is reached only when a route in steps exists but none by runs was found. The
    // search's complete flag tells whether none exists or the search was cut off.
    out += "\n  by runs: ";
    out += f.runs.complete ? "no route by runs leaves the level (it needs a stop on open floor)"
                           : "the search stopped at its limit";
    out += "; the skip check takes the route in steps";
  }
  // The assumptions of both searches are printed whenever a start exists, even when no route was
  // found.
  out += "\n    solver: " + std::string(kRouteAssumptions) + "\n";
  out += "    runs: " + std::string(kRunsAssumptions) + "\n";
  if (!f.route.complete) out += "    the search stopped at its limit: a shorter route may exist\n";
  if (!f.route.items.empty()) out += "    items no route reaches: " + Places(f.route.items) + "\n";
  if (!f.route.keysUnreached.empty()) out += "    keys no route reaches: " + Places(f.route.keysUnreached) + "\n";
  // Each trigger that no route reaches gets its own line, naming the number of the script it runs.
  for (const auto& [n, c] : f.route.triggers) {
    out += "    trigger of script " + std::to_string(n) + " that no route reaches: " + Places({c}) + "\n";
  }
  return out;
}

std::string WarningsText(const LevelFigures& f) {
  std::string out;
  for (const std::string& w : FiguresWarnings(f)) out += "  warning: " + w + "\n";
  return out;
}

}  // namespace

std::vector<std::string> FiguresWarnings(const LevelFigures& f) {
  std::vector<std::string> warnings = DesignWarnings(f.design);
  // A level without a start warns only through the design warnings; the no-route warning needs a
  // start.
  if (f.walk.hasStart && !f.route.found) warnings.push_back("no route leaves the level");
  // A person holds a key until the gardener stops: the route by runs is the
  // one to hold the solution to. Where none exists, the route in steps is.
  const Route& r = f.runs.found ? f.runs : f.route;
  // A skip is flagged when the route takes under kSkipPercent of the solution's moving steps. With
  // 60, a 20-step route against 40 steps gives 2000 < 2400 and warns. When the solution has 0
  // steps the test is never true, so the division below never sees zero.
  if (r.found && f.design.traced && r.steps * 100 < f.design.steps * kSkipPercent) {
    std::string where;
    for (const RouteEvent& e : r.events) {
      where += e.what + " at column " + std::to_string(e.at.column) + ", row " + std::to_string(e.at.row) + " (step " +
               std::to_string(e.step) + "), ";
    }
    // The text names which route was held to the solution, so a reader knows whether a route by
    // runs existed.
    const std::string which = f.runs.found ? "the shortest route by runs takes " + Count(r.steps, "step") + " in " +
                                                 Count(r.runs, "run")
                                           : "no route by runs leaves the level; the shortest route in steps takes " +
                                                 Count(r.steps, "step");
    // The percent truncates: 20 of 40 steps reads "50 %". The events list where the route meets
    // things on its way, then says where it leaves.
    warnings.push_back("possible skip: " + which + ", " + std::to_string(r.steps * 100 / f.design.steps) +
                       " % of the solution's " + std::to_string(f.design.steps) + " moving steps; it " + where +
                       "leaves " + r.leaves + " (in the game: " +
                       RoutePlayText(f.runs.found ? f.runsPlay : f.routePlay) + ")");
  }
  // The jitter rate is judged only when the human checks ran; otherwise f.jitter holds no replays.
  if (f.human && !f.jitter.RateHolds()) {
    warnings.push_back("only " + JitterText(f.jitter) + ": a key change a few passes early or late fails");
  }
  return warnings;
}

std::vector<std::string> MechanicsOf(const LevelData& level) {
  std::vector<std::string> m;
  if (Uses(level, 2, 2)) m.push_back("water");
  // Keys and doors are tested apart and merged into one name, "keys and doors", "keys" or "doors",
  // so a level yields at most one of the three.
  const bool keys = Uses(level, TILE_KEY, TILE_KEY);
  const bool doors = Uses(level, TILE_CLOSED_DOOR, 57);
  if (keys || doors) m.push_back(keys && doors ? "keys and doors" : keys ? "keys" : "doors");
  if (Uses(level, 59, 77)) m.push_back("crushers");
  if (Uses(level, 33, 37)) m.push_back("energy");
  if (Uses(level, 43, 47)) m.push_back("speed");
  if (Uses(level, 38, 42)) m.push_back("brake");
  if (Uses(level, TILE_DRONE0_START, TILE_DRONE0_START)) m.push_back("chaser");
  if (Uses(level, TILE_DRONE1_START, TILE_DRONE1_START)) m.push_back("column patroller");
  if (Uses(level, TILE_DRONE2_START, TILE_DRONE2_START)) m.push_back("row patroller");
  // A set of command words keeps each word once and in sorted order, whichever triggered scripts
  // use it.
  std::set<std::string> words;
  for (int n : TriggeredScripts(level)) {
    for (const std::string& line : level.scripts.at(n)) words.insert(CommandWordOf(line));
  }
  // All script commands go into a single entry; SetFiguresOf splits that entry back into one name
  // per command.
  if (!words.empty()) m.push_back("scripts (" + Join({words.begin(), words.end()}, ", ") + ")");
  return m;
}

LevelFigures FiguresOf(const ReplaySet& set, int number, const LevelData& level, const Solution* solution,
                       bool human, int jitterReplays) {
  LevelFigures f;
  f.number = number;
  f.title = level.text1;
  f.note = level.note;
  f.walk = ShortestPlainWalk(level);
  for (const auto& column : level.tiles) {
    for (int16_t code : column) {
      // Only codes listed in kItemCodes count as items; every other tile is skipped.
      if (std::find(std::begin(kItemCodes), std::end(kItemCodes), code) == std::end(kItemCodes)) continue;
      ++f.items;
      f.itemPoints += RoleOf(code).points;
    }
  }
  // Only scripts some trigger runs add points, each counted once even when several triggers run
  // it.
  for (int n : TriggeredScripts(level)) f.scriptPoints += ScriptPoints(level.scripts.at(n));
  f.mechanics = MechanicsOf(level);
  f.route = SolveRoute(level);
  // Each found route is played in the game with the solution's seed, or with seed 1 when there is
  // no solution.
  if (f.route.found) f.routePlay = PlayRoute(set, number, level, f.route, solution ? solution->seed : 1);
  // The route by runs is searched only when a route in steps exists; otherwise f.runs keeps its
  // default and found stays false.
  if (f.route.found) f.runs = SolveRunsRoute(level);
  if (f.runs.found) f.runsPlay = PlayRoute(set, number, level, f.runs, solution ? solution->seed : 1);
  // Without a solution only the map's figures are set; the design figures come from the map alone.
  if (solution == nullptr) {
    f.design = DesignFiguresOf(level, nullptr);
    return f;
  }

  f.hasSolution = true;
  const ReplayResult r = Replay(set, number, *solution);
  f.finishes = r.finished;
  f.replayFailure = r.failure;
  // A replay that finishes counts the passes up to leaving the level; one that does not counts
  // every pass of the solution.
  f.passes = r.finished ? r.passes : static_cast<int>(solution->passes.size());
  f.movingPasses = r.movingPasses;
  // The copy is cut to the passes counted, so key segments and still passes cover only what was
  // played before the level was left.
  Solution played = *solution;
  played.passes.resize(static_cast<size_t>(f.passes));
  f.segments = KeySegments(played);
  // A pass whose value is 0 counts as standing still.
  f.stillPasses = static_cast<int>(std::count(played.passes.begin(), played.passes.end(), 0));
  const SolutionTrace trace = TraceSolution(set, number, level, *solution);
  f.design = DesignFiguresOf(level, &trace);
  if (human) {
    f.human = true;
    f.jitter = JitterReplays(set, number, *solution, jitterReplays);
    f.waitFault = WaitFault(set, number, *solution);
    f.restartFaults = RestartFaults(set, number, *solution);
  }
  return f;
}

std::string FiguresText(const LevelFigures& f) {
  // The lines come in a fixed order: title, exit, items, mechanics, design, route, then the
  // solution and human checks. Each return path ends with the warnings.
  std::string out = "level " + std::to_string(f.number) + ": " + f.title + "\n";
  out += "  exit: " + WalkText(f.walk) + "\n";
  out += "  items: " + std::to_string(f.items) + ", worth " + Count(f.itemPoints, "point");
  if (f.scriptPoints != 0) out += "; scripts give " + Count(f.scriptPoints, "point");
  out += "\n  mechanics: " + (f.mechanics.empty() ? std::string("none") : Join(f.mechanics, ", ")) + "\n";
  out += DesignText(f.design);
  out += RouteLine(f);
  // Without a solution the route and design lines are still printed before "none" and the
  // warnings.
  if (!f.hasSolution) return out + "  solution: none\n" + WarningsText(f);
  // The passes that move nobody are the turns made against walls (a key held
  // a little past the wall, as a person's is), message boxes and waits.
  out += "  solution: " + Count(f.passes, "pass") + " (" + std::to_string(f.movingPasses) + " moving), " +
         Count(f.segments, "key segment") + ", " + Count(f.stillPasses, "pass") + " standing still";
  // When the replay does not finish, its failure goes on the same line.
  out += f.finishes ? "\n" : "; does not finish: " + f.replayFailure + "\n";
  // Without the human checks, the jitter, wait and restart lines are left out.
  if (!f.human) return out + WarningsText(f);
  out += "  jitter: " + JitterText(f.jitter) + "\n";
  // At most kMissesShown misses are listed, and a count stands for the rest: with 5 misses, 3
  // lines then "and 2 more".
  for (size_t i = 0; i < f.jitter.misses.size() && i < kMissesShown; ++i) out += "    " + f.jitter.misses[i] + "\n";
  if (f.jitter.misses.size() > kMissesShown) {
    out += "    and " + std::to_string(f.jitter.misses.size() - kMissesShown) + " more\n";
  }
  // An empty wait fault means the kLookPasses-pass wait passed safely and the solution still
  // finished.
  out += "  wait: " + (f.waitFault.empty() ? "standing still " + std::to_string(kLookPasses) +
                                                 " passes is safe and the solution finishes after it"
                                           : f.waitFault) + "\n";
  out += "  restart: standing still after a death " + std::string(f.restartFaults.empty() ? "is safe" : "kills") + "\n";
  for (const std::string& fault : f.restartFaults) out += "    " + fault + "\n";
  return out + WarningsText(f);
}

SetFigures SetFiguresOf(const std::vector<LevelFigures>& levels) {
  SetFigures s;
  std::vector<int> passes;
  std::vector<int> segments;
  std::vector<double> retread, third, corridor, loops, distinct;
  for (const LevelFigures& f : levels) {
    // Levels whose solution does not finish add nothing at all, not even to the level count.
    if (!f.finishes) continue;
    ++s.levels;
    passes.push_back(f.passes);
    segments.push_back(f.segments);
    s.totalPasses += f.passes;
    s.totalMovingPasses += f.movingPasses;
    // Loops come from the map, so they are gathered before the traced test. The loops median may
    // therefore cover more levels than the share medians.
    loops.push_back(f.design.loops);
    // Shares, distinct cells and mechanics met need the replay's trace, so untraced levels stop
    // here.
    if (!f.design.traced) continue;
    retread.push_back(f.design.Share(f.design.retreadSteps));
    third.push_back(f.design.Share(f.design.thirdSteps));
    corridor.push_back(f.design.Share(f.design.corridorSteps));
    distinct.push_back(f.design.distinctCells);
    for (const std::string& m : f.design.met) {
      std::vector<std::string> names = {m};
      if (m.rfind("scripts (", 0) == 0) {  // each command of the scripts on its own
        names.clear();
        // Drops the nine characters of "scripts (" and the closing bracket. "scripts (C_BLK,
        // S_MSG)" leaves "C_BLK, S_MSG", which is then split at ", ".
        std::string list = m.substr(9, m.size() - 10);
        for (size_t at = 0; at < list.size();) {
          const size_t comma = list.find(", ", at);
          names.push_back("script " + list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
          at = comma == std::string::npos ? list.size() : comma + 2;
        }
      }
      for (const std::string& name : names) {
        auto use = std::find_if(s.mechanics.begin(), s.mechanics.end(),
                                [&](const MechanicUse& u) { return u.mechanic == name; });
        // A mechanic first seen here records this level as its first; each later level that meets
        // it adds one.
        if (use == s.mechanics.end()) s.mechanics.push_back(MechanicUse{name, f.number, 1});
        else ++use->levels;
      }
    }
  }
  // Sorting by first level puts the mechanics in level order even if the levels did not come in
  // number order. The stable sort keeps the order in which one level's mechanics were met.
  std::stable_sort(s.mechanics.begin(), s.mechanics.end(),
                   [](const MechanicUse& a, const MechanicUse& b) { return a.firstLevel < b.firstLevel; });
  s.medianPasses = Median(passes);
  s.medianSegments = Median(segments);
  s.medianRetread = MedianOf(retread);
  s.medianThird = MedianOf(third);
  s.medianCorridor = MedianOf(corridor);
  s.medianLoops = MedianOf(loops);
  s.medianDistinct = MedianOf(distinct);
  return s;
}

std::vector<OverlapPair> OverlapsOf(const std::map<int, LevelData>& levels) {
  std::vector<OverlapPair> pairs;
  for (auto a = levels.begin(); a != levels.end(); ++a) {
    // Each unordered pair is compared once. The map's key order makes first the lower level
    // number.
    for (auto b = std::next(a); b != levels.end(); ++b) {
      const Overlap o = LayoutOverlap(a->second, b->second);
      // Only pairs at or above kOverlapListed are kept.
      if (o.share >= kOverlapListed) pairs.push_back(OverlapPair{a->first, b->first, o});
    }
  }
  return pairs;
}

std::string SetFiguresText(const SetFigures& s) {
  std::string out = "set: " + Count(s.levels, "level") + " with a finishing solution; median " +
                    NumberText(s.medianPasses) + " passes and " + NumberText(s.medianSegments) + " key segments; " +
                    std::to_string(s.totalPasses) + " passes in all, " + std::to_string(s.totalMovingPasses) +
                    " of them moving\n";
  out += "  medians: retread " + ShareText(s.medianRetread) + ", third visits " + ShareText(s.medianThird) + ", " +
         ShareText(s.medianCorridor) + " of the steps in one-cell corridors, " + NumberText(s.medianLoops) +
         " loops, " + NumberText(s.medianDistinct) + " distinct cells\n";
  out += "  mechanics met, from the level that first has them:";
  if (s.mechanics.empty()) out += " none";
  out += "\n";
  for (const MechanicUse& m : s.mechanics) {
    out += "    " + m.mechanic + ": level " + std::to_string(m.firstLevel) + ", in " + Count(m.levels, "level") + "\n";
  }
  out += "  floor plans shared by " + ShareText(kOverlapListed) + " or more:";
  if (s.overlaps.empty()) out += " none";
  out += "\n";
  for (const OverlapPair& p : s.overlaps) {
    out += "    levels " + std::to_string(p.first) + " and " + std::to_string(p.second) + ": " +
           ShareText(p.overlap.share) + " (" + p.overlap.how + ")\n";
  }
  return out;
}

std::string LevelTableHeader() {
  return "| Level | Map | Teaches | Exit | Items (points) | Mechanics met | Passes | Segments | Retread | Loops | "
         "Corridors | Jitter | 2 s look |\n"
         "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
}

std::string LevelTableRow(const LevelFigures& f) {
  const std::string n = std::to_string(f.number);
  // The exit cell shows the plain walk's step count only when the walk reaches the exit.
  std::string exit = !f.walk.hasStart ? "no start" : f.walk.reachesExit ? Count(f.walk.steps, "step") : "gated";
  // What a player meets, once a solution shows it; what is placed before.
  const std::vector<std::string>& mechanics = f.design.traced ? f.design.met : f.mechanics;
  std::string row = "| " + n + " " + MarkdownText(SentenceCase(f.title)) + " | ![level " + n +
                    "](build/level-maps/" + n + ".png) | " + MarkdownText(f.note) + " | " + exit + " | " +
                    std::to_string(f.items) + " (" + std::to_string(f.itemPoints + f.scriptPoints) + ") | " +
                    (mechanics.empty() ? std::string("none") : Join(mechanics, ", ")) + " | ";
  // The empty cells keep the row at the header's thirteen columns; only the loops, a figure of the
  // map, are filled.
  if (!f.hasSolution) return row + "no solution | | | " + std::to_string(f.design.loops) + " | | | |\n";
  row += std::to_string(f.passes) + (f.finishes ? "" : " (no finish)") + " | " + std::to_string(f.segments) + " | ";
  row += ShareText(f.design.Share(f.design.retreadSteps)) + " | " + std::to_string(f.design.loops) + " | " +
         ShareText(f.design.Share(f.design.corridorSteps)) + " | ";
  // Without the human checks the jitter and look cells stay empty.
  row += f.human ? std::to_string(f.jitter.reached) + "/" + std::to_string(f.jitter.replays) + " | " + LookText(f) + " |"
                 : " | |";
  return row + "\n";
}

}  // namespace orch::levels
