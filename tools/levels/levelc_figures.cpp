/*
 * Implements three commands: figures for a folder or for a single level, routes found by the
 * solvers, and a table of figures for a folder. Each command loads levels, builds a ReplaySet from
 * them and prints text to stdout. Sources are read through ParseLevelSource and compiled levels
 * through ReadCompiledLevel. Errors go to stderr. A command returns 0 when done, 1 when a level or
 * solution fails to load, and 2 for wrong arguments.
 */
#include "levels/levelc_figures.h"

#include <cstdio>
#include <filesystem>

#include "levels/figures.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_set.h"
#include "levels/level_source.h"
#include "levels/replay.h"
#include "levels/route_solver.h"
#include "levels/route_check.h"

namespace orch::levels {
namespace {

void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }

// One ReplaySet holds every level of the set, and each level's figures are taken against it; a
// level without a solution passes nullptr.
std::vector<LevelFigures> FolderFigures(const std::vector<SetLevel>& set, int jitter) {
  ReplaySet replays(LevelsByNumber(set));
  std::vector<LevelFigures> figures;
  for (const SetLevel& level : set) {
    figures.push_back(
        FiguresOf(replays, level.number, level.data, level.hasSolution ? &level.solution : nullptr, true, jitter));
  }
  return figures;
}

// A level source, or a compiled level with its scripts from the scripts
// folder; false after printing an error.
bool LoadLevel(const std::string& levelPath, const std::string& scriptsDir, LevelData* level) {
  std::vector<std::string> warnings;
  try {
    // The extension chooses the reader, and anything other than .level is read as a compiled
    // level.
    if (std::filesystem::path(levelPath).extension() == ".level") {
      *level = ParseLevelSource(ReadWholeFile(levelPath));
    } else {
      *level = ReadCompiledLevel(levelPath, scriptsDir, &warnings);
    }
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s:%d:%d: error: %s\n", levelPath.c_str(), e.line(), e.column(), e.message().c_str());
    return false;
  } catch (const FileError& e) {
    std::fprintf(stderr, "%s: error: %s\n", levelPath.c_str(), e.what());
    return false;
  }
  // Only the compiled reader fills warnings; a source is parsed here without collecting any.
  for (const std::string& w : warnings) std::fprintf(stderr, "%s: warning: %s\n", levelPath.c_str(), w.c_str());
  return true;
}

// One level and its solution; a compiled level takes its scripts from the
// scripts folder, a source holds its own.
int OneLevel(const std::string& levelPath, const std::string& solutionPath, const std::string& scriptsDir,
             int jitter) {
  const std::string name = std::filesystem::path(levelPath).filename().string();
  LevelData level;
  if (!LoadLevel(levelPath, scriptsDir, &level)) return 1;
  Solution solution;
  try {
    solution = ParseSolution(ReadWholeFile(solutionPath));
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s:%d:%d: error: %s\n", solutionPath.c_str(), e.line(), e.column(), e.message().c_str());
    return 1;
  }
  // The level number comes from the file name when it has one, otherwise 1; "7.Orl" gives 7 and
  // "sentry.level" gives 1.
  const int number = LevelNumberOfName(name) > 0 ? LevelNumberOfName(name) : 1;
  ReplaySet replays({{number, level}});
  Print(FiguresText(FiguresOf(replays, number, level, &solution, true, jitter)));
  return 0;
}

// "--jitter <replays>" in front of the arguments: how many jitter replays,
// 1 to 10000; 0 when the option is not there, -1 when it is wrong.
int JitterOption(std::vector<std::string>& args) {
  if (args.empty() || args[0] != "--jitter") return 0;
  if (args.size() < 2) return -1;
  const std::string n = args[1];
  // The option and its value are removed even when the value is then refused.
  args.erase(args.begin(), args.begin() + 2);
  // At most five digits, so std::stoi cannot overflow; "200" is accepted, while "0" and "20000"
  // give -1.
  if (n.empty() || n.size() > 5 || n.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int replays = std::stoi(n);
  return replays >= 1 && replays <= 10000 ? replays : -1;
}

}  // namespace

int FiguresCommand(std::vector<std::string> args) {
  int jitter = JitterOption(args);
  if (jitter < 0) return 2;
  // Without the option, kJitterRateReplays replays are used.
  if (jitter == 0) jitter = kJitterRateReplays;
  if (args.size() == 1) {
    // LoadLevelFolder throws on any fault, and that exception is not caught here.
    const std::vector<SetLevel> set = LoadLevelFolder(args[0]);
    std::vector<LevelFigures> figures = FolderFigures(set, jitter);
    for (const LevelFigures& f : figures) Print(FiguresText(f));
    SetFigures s = SetFiguresOf(figures);
    s.overlaps = OverlapsOf(LevelsByNumber(set));
    Print(SetFiguresText(s));
    return 0;
  }
  // Two or three arguments: a level, its solution and, optionally, the scripts folder.
  if (args.size() == 2 || args.size() == 3) return OneLevel(args[0], args[1], args.size() == 3 ? args[2] : "", jitter);
  return 2;
}

int SolveCommand(const std::vector<std::string>& args) {
  // Takes a level and, optionally, a scripts folder.
  if (args.empty() || args.size() > 2) return 2;
  LevelData level;
  if (!LoadLevel(args[0], args.size() == 2 ? args[1] : "", &level)) return 1;
  ReplaySet replays({{1, level}});
  for (const Route& route : {SolveRoute(level), SolveRunsRoute(level)}) {
    Print(RouteText(route));
    if (route.found) Print("  in the game: " + RoutePlayText(PlayRoute(replays, 1, level, route, 1)) + "\n");
    // When a route reports no start, the second solver's route is not printed.
    if (!route.hasStart) break;
  }
  return 0;
}

int TableCommand(std::vector<std::string> args) {
  int jitter = JitterOption(args);
  if (jitter < 0 || args.size() != 1) return 2;
  // Without the option, the default jitter count is kJitterRateReplays, as in FiguresCommand.
  std::vector<LevelFigures> figures = FolderFigures(LoadLevelFolder(args[0]), jitter == 0 ? kJitterRateReplays : jitter);
  std::string table = LevelTableHeader();
  for (const LevelFigures& f : figures) table += LevelTableRow(f);
  Print(table);
  return 0;
}

}  // namespace orch::levels
