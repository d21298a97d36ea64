/*
 * Keeps a profile's best runs in a small line-based text file. ParseRecords and RecordsText turn
 * the file's text into a map keyed by level and run kind, and back. ReadRecords loads that map,
 * renaming an unreadable or faulty file aside rather than failing. NoteRun then folds a finished
 * run into the map, and WriteRecords saves it through a temporary file renamed over the old one.
 * Every fault is reported by throwing GameFailure.
 */
#include "flow/records.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/failure.h"
#include "game/small_file.h"

namespace orch {
namespace fs = std::filesystem;
namespace {

constexpr const char* kHeader = "Orchardia records 1";
// Every level of every kind with all three bests is far below this.
constexpr std::uintmax_t kMaxRecordsBytes = 1u << 20;
constexpr size_t kMaxNameBytes = 200;

// Parsing finds a kind by comparing a word with each of these kinds' names.
constexpr RunKind kKinds[] = {RunKind::Plain, RunKind::Assist, RunKind::Demo, RunKind::AssistDemo};

// Every parse fault goes through here, so the thrown message always starts with the line number.
[[noreturn]] void Damaged(int line, const std::string& why) {
  throw GameFailure("line " + std::to_string(line) + ": " + why);
}

// A whole number of plain decimal digits with an optional leading '-',
// inside [low, high].
bool ReadNumber(const std::string& s, int64_t low, int64_t high, int64_t* out) {
  size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
  // At most ten digits keeps v well inside int64_t before the range check; an empty string or a
  // lone "-" fails here.
  if (i == s.size() || s.size() - i > 10) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < low || v > high) return false;
  *out = v;
  return true;
}

bool IsDate(const std::string& s) {
  // Only the shape is checked, four, two and two digits, so a date such as "2026-13-45" is
  // accepted.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i != 4 && i != 7 && (s[i] < '0' || s[i] > '9')) return false;
  }
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t pos = 0;
  // Words are split at each single space, so two spaces in a row or a space at either end make an
  // empty word and change the count.
  while (pos <= line.size()) {
    size_t blank = line.find(' ', pos);
    if (blank == std::string::npos) blank = line.size();
    words.push_back(line.substr(pos, blank - pos));
    pos = blank + 1;
  }
  return words;
}

void AddLine(std::string& out, int16_t level, RunKind kind, const char* what, const Best& best) {
  // An unset best writes no line, so a level and kind with none set leaves nothing in the file.
  if (!best.set) return;
  out += std::to_string(level) + " " + RunKindName(kind) + " " + what + " " + std::to_string(best.value) + " " +
         best.date + "\n";
}

bool Better(const Best& best, int32_t value, bool moreIsBetter) {
  // Any value beats an unset best, which is how the first run of a level and kind sets all three.
  if (!best.set) return true;
  return moreIsBetter ? value > best.value : value < best.value;
}

}  // namespace

RunKind RunKindOf(bool assisted, bool demoSeen) {
  if (assisted) return demoSeen ? RunKind::AssistDemo : RunKind::Assist;
  return demoSeen ? RunKind::Demo : RunKind::Plain;
}

const char* RunKindName(RunKind kind) {
  switch (kind) {
    case RunKind::Plain:
      return "plain";
    case RunKind::Assist:
      return "assist";
    case RunKind::Demo:
      return "demo";
    case RunKind::AssistDemo:
      return "assist+demo";
  }
  // Reached only by a value outside the four enumerators.
  return "plain";
}

std::string RecordsText(const Records& records) {
  std::string out = std::string(kHeader) + "\n";
  // The map's order (level, then kind in enum order) fixes the order of lines, so the same records
  // always give the same text.
  for (const auto& [key, bests] : records) {
    AddLine(out, key.first, key.second, "time", bests.time);
    AddLine(out, key.first, key.second, "deaths", bests.deaths);
    AddLine(out, key.first, key.second, "points", bests.points);
  }
  return out;
}

Records ParseRecords(const std::string& text) {
  Records records;
  if (text.empty()) Damaged(1, "the file is empty");
  // With the last byte a line break, every find below succeeds and no line is cut short.
  if (text.back() != '\n') Damaged(1, "the file does not end with a line break");
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != kHeader) Damaged(1, "the first line is not \"" + std::string(kHeader) + "\"");
      continue;
    }
    std::vector<std::string> words = Words(line);
    // A blank line splits into one empty word and fails here.
    if (words.size() != 5) Damaged(lineNumber, "a best is five words");
    int64_t level = 0;
    if (!ReadNumber(words[0], 1, 32767, &level) || words[0][0] == '-') Damaged(lineNumber, "no level number");
    const RunKind* kind = nullptr;
    for (const RunKind& k : kKinds) {
      if (words[1] == RunKindName(k)) kind = &k;
    }
    if (kind == nullptr) Damaged(lineNumber, "no kind of run");
    // Taking the entry before the rest of the line is checked can leave an empty LevelBests
    // behind, but a fault throws away the whole map anyway.
    LevelBests& bests = records[{static_cast<int16_t>(level), *kind}];
    Best* best = words[2] == "time" ? &bests.time : words[2] == "deaths" ? &bests.deaths
               : words[2] == "points" ? &bests.points : nullptr;
    if (best == nullptr) Damaged(lineNumber, "not time, deaths or points");
    // A second line for the same level, kind and measure makes the file damaged rather than
    // overriding the first.
    if (best->set) Damaged(lineNumber, "a second " + words[2] + " for the level");
    // Only points can be negative, since a run can end with less score than it started with.
    const int64_t low = best == &bests.points ? INT32_MIN : 0;
    int64_t value = 0;
    if (!ReadNumber(words[3], low, INT32_MAX, &value)) Damaged(lineNumber, "the value is out of range");
    if (!IsDate(words[4])) Damaged(lineNumber, "the date is not YYYY-MM-DD");
    *best = Best{true, static_cast<int32_t>(value), words[4]};
  }
  return records;
}

Bettered NoteRun(Records& records, const FinishedRun& run) {
  LevelBests& bests = records[{run.level, run.kind}];
  Bettered b;
  // Ties do not count: a run equal to the best keeps the old date. For example, a best time of
  // 1234 passes with a new run of 1234 is not bettered.
  b.time = Better(bests.time, run.passes, false);
  b.deaths = Better(bests.deaths, run.deaths, false);
  b.points = Better(bests.points, run.points, true);
  if (b.time) bests.time = Best{true, run.passes, run.date};
  if (b.deaths) bests.deaths = Best{true, run.deaths, run.date};
  if (b.points) bests.points = Best{true, run.points, run.date};
  return b;
}

std::string PassesAsSeconds(int32_t passes) {
  // Hundredths, rounded to the nearest, halves up: passes * 100 / 60.
  const int64_t hundredths = (static_cast<int64_t>(passes) * 100 + 30) / 60;
  const int64_t tail = hundredths % 100;
  return std::to_string(hundredths / 100) + "." + (tail < 10 ? "0" : "") + std::to_string(tail);
}

bool IsRecordsName(const std::string& name) {
  // These checks keep the name from leaving the profile folder once ".records" is added to it.
  if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

bool IsRecordsFileName(const std::string& fileName) {
  auto endsWith = [&](const std::string& tail) {
    // The strict > means a file named only ".records" does not count.
    return fileName.size() > tail.size() && fileName.compare(fileName.size() - tail.size(), tail.size(), tail) == 0;
  };
  return endsWith(".records") || endsWith(".records.new") || fileName.find(".records.damaged") != std::string::npos;
}

std::string RecordsPath(const std::string& profileDir, const std::string& name) {
  if (!IsRecordsName(name)) throw GameFailure("no records can be kept for the name \"" + name + "\"");
  return (fs::path(profileDir) / (name + ".records")).string();
}

RecordsRead ReadRecords(const std::string& profileDir, const std::string& name) {
  const std::string path = RecordsPath(profileDir, name);
  RecordsRead result;
  std::string text;
  const SmallFile read = ReadSmallFile(path, kMaxRecordsBytes, &text);
  // No file is not a fault: the result's records and setAside stay empty.
  if (read == SmallFile::Missing) return result;
  if (read == SmallFile::Read) {
    // A parse fault falls through to the renaming below, as does any read outcome other than
    // Missing or Read.
    try {
      result.records = ParseRecords(text);
      return result;
    } catch (const GameFailure&) {
      // damaged: set aside below
    }
  }
  // Set aside under a name no other file has, so nothing is overwritten.
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string aside = name + ".records.damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    fs::path target = fs::path(profileDir) / aside;
    // symlink_status also finds a link whose target is gone, so such a name is skipped rather than
    // reused.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    fs::rename(path, target, ec);
    if (ec) throw GameFailure("cannot set the damaged " + path + " aside: " + ec.message());
    // The parse may have thrown partway, leaving records half filled; a set-aside file yields none
    // of them.
    result.records.clear();
    result.setAside = aside;
    return result;
  }
  throw GameFailure("cannot set the damaged " + path + " aside: too many kept already");
}

void WriteRecords(const std::string& profileDir, const std::string& name, const Records& records) {
  const std::string path = RecordsPath(profileDir, name);
  std::error_code ec;
  // An error here is not thrown at once: a missing folder makes the write below fail instead.
  fs::create_directories(profileDir, ec);
  const std::string text = RecordsText(records);
  const std::string temporary = path + ".new";
  {
    // Writing into a separate file first leaves the old records whole if the write fails.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, ec);
      throw GameFailure("cannot write " + temporary);
    }
  }
  // Only a complete temporary file is renamed over the records file, and a failed rename removes
  // it.
  fs::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw GameFailure("cannot replace " + path + ": " + ec.message());
  }
}

}  // namespace orch
