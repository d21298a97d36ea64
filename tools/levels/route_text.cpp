// The route solver's findings as the level compiler prints them.
#include "levels/route_solver.h"
#include "levels/solution.h"

namespace orch::levels {
namespace {

// Renders a cell as it appears in the printed lines, such as "column 38, row 1".
std::string Where(Cell c) { return "column " + std::to_string(c.column) + ", row " + std::to_string(c.row); }

// Joins the places with "; ". An empty list gives an empty string.
std::string Places(const std::vector<Cell>& cells) {
  std::string out;
  for (const Cell& c : cells) out += (out.empty() ? "" : "; ") + Where(c);
  return out;
}

}  // namespace

// Run-length encodes the passes: for example R, R, R, then one wait gives "R 3, - 1".
std::string RouteKeys(const Route& route) {
  std::string out;
  for (size_t p = 0; p < route.keys.size();) {
    size_t q = p;
    while (q < route.keys.size() && route.keys[q] == route.keys[p]) ++q;
    out += (out.empty() ? "" : ", ") + KeyLetters(route.keys[p]) + " " + std::to_string(q - p);
    p = q;
  }
  return out;
}

// Without a start, only one line is printed. Otherwise the first line gives the length, with runs
// and waits counted only when present. It is followed by one line per event, the way, the
// assumptions, a note if the search hit its limit, and the unreached lists.
std::string RouteText(const Route& route) {
  if (!route.hasStart) return "route: no player start\n";
  std::string out;
  const std::string name = route.byRuns ? "by runs: " : "route: ";
  if (route.found) {
    out += name + std::to_string(route.steps) + (route.steps == 1 ? " step" : " steps");
    if (route.byRuns) out += " in " + std::to_string(route.runs) + (route.runs == 1 ? " run" : " runs");
    if (route.waits > 0) out += " and " + std::to_string(route.waits) + (route.waits == 1 ? " pass" : " passes") + " of waiting";
    out += " from " + Where(route.start) + ", leaving " + route.leaves + "\n";
    for (const RouteEvent& e : route.events) {
      out += "  step " + std::to_string(e.step) + ": " + e.what + " at " + Where(e.at) + "\n";
    }
    out += "  way: " + RouteKeys(route) + "\n";
  } else if (route.byRuns) {
    // A failed search by runs gets its own wording, because it can fail where a step-by-step route
    // exists.
    out += name + "no route by runs leaves the level from " + Where(route.start) + " (it needs a stop on open floor)\n";
  } else {
    out += name + "no route leaves the level from " + Where(route.start) + "\n";
  }
  out += "  assumes: " + std::string(route.byRuns ? kRunsAssumptions : kRouteAssumptions) + "\n";
  if (!route.complete) {
    out += "  the search stopped after " + std::to_string(route.states) + " states: a shorter route may exist\n";
  }
  if (!route.items.empty()) out += "  items no route reaches: " + Places(route.items) + "\n";
  if (!route.keysUnreached.empty()) out += "  keys no route reaches: " + Places(route.keysUnreached) + "\n";
  for (const auto& [n, c] : route.triggers) {
    out += "  trigger of script " + std::to_string(n) + " that no route reaches: " + Where(c) + "\n";
  }
  return out;
}

}  // namespace orch::levels
