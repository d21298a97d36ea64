#include "frontend/profiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "audio/sound.h"
#include "flow/records.h"
#include "frontend/profile_format.h"
#include "frontend/western_text.h"
#include "game/failure.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/world_state.h"

namespace orch {
namespace fs = std::filesystem;

namespace {

// The profiles folder the platform names. Its own name is found whatever
// its letter case ("\Profiles\" and "\profiles\" name one folder), the
// folders above it only as written: the player's "Orchardia" may stand beside
// an installed data folder "orchardia" (installed in ~/.local).
std::string ProfileFolder() {
  fs::path folder(Host().ProfileDir());
  std::error_code ec;
  if (!fs::is_directory(folder.parent_path(), ec)) return folder.string();
  return ResolvePath(folder.string());
}

// A file of the profiles folder, its name found whatever its letter case;
// nothing is looked for while the folder does not exist.
std::string ProfileFile(const std::string& fileName) {
  std::string folder = ProfileFolder();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return folder + "/" + fileName;
  return ResolvePath(folder + "/" + fileName);
}

// A name that could not name a file of its own in the profiles folder.
bool NameLeavesFolder(const std::string& name) {
  return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
         name.find('\0') != std::string::npos;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes bytes to a new hidden file in the folder and renames it over target,
// so the old file stays whole until the new one is complete.
bool ReplaceFile(const std::string& folder, const std::string& target, const std::string& bytes) {
  static unsigned counter = 0;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder + "/.profile-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Letter case folded for sorting, to capitals as the old desktop listed
// folders: ASCII and the Latin-1 letters.
std::string FoldCase(const std::string& utf8) {
  std::optional<std::string> western = Utf8ToWestern(utf8);
  std::string s = western ? *western : utf8;
  for (char& ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 0x20);
  }
  return s;
}

// The name without its last four characters (UTF-8 aware); nothing when the
// name has fewer than four.
std::optional<std::string> WithoutExtension(const std::string& fileName) {
  size_t end = fileName.size();
  for (int k = 0; k < 4; ++k) {
    if (end == 0) return std::nullopt;
    --end;
    while (end > 0 && (static_cast<unsigned char>(fileName[end]) & 0xC0) == 0x80) --end;
  }
  return fileName.substr(0, end);
}

void PlayClick() {
  try {
    PlaySound("\\sound\\click.wav");
  } catch (const GameFailure&) {
    // A sound that cannot play never makes a saved profile look unsaved.
  }
}

}  // namespace

bool ProfileNameUsable(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos || NameLeavesFolder(name)) return false;
  if (name == kNewProfileEntry) return false;  // it would stand in the Save list twice
  std::optional<std::string> western = Utf8ToWestern(name);
  if (!western) return false;
  for (char ch : *western) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool control = c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    if (control || c == '"') return false;  // the quote would end the record
  }
  return true;
}

bool LoadProfile(const std::string& name) {
  try {
    if (NameLeavesFolder(name)) throw GameFailure("profile name leaves the profiles folder");
    std::optional<std::string> bytes = ReadWholeFile(ProfileFile(name + ".sav"));
    if (!bytes) throw GameFailure("profile cannot be read");
    ReadProfileBytes(*bytes);
    return true;
  } catch (const GameFailure&) {
    Host().MessageBox(kProfileLoadTitle, kProfileLoadPrompt, BoxIcon::Information);
    return false;
  }
}

bool SaveProfile(const std::string& name) { return SaveProfile(name, TodayShortDate()); }

bool SaveProfile(const std::string& name, const std::string& savedOn) {
  if (!ProfileNameUsable(name)) {
    Host().MessageBox(kProfileNameTitle, kProfileNamePrompt, BoxIcon::Information);
    return false;
  }
  WorldState& w = World();
  w.ProfileEnergy = w.Energy;
  std::string bytes;
  try {
    bytes = ProfileFileBytes(savedOn);
  } catch (const GameFailure&) {
    Host().MessageBox(kProfileWriteTitle, kPlayerNameWritePrompt, BoxIcon::Critical);
    return false;
  }
  bool saved = false;
  try {
    std::string folder = ProfileFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (fs::is_directory(folder, ec)) {
      saved = ReplaceFile(folder, ResolvePath(folder + "/" + name + ".SAV"), bytes);
    }
  } catch (const GameFailure&) {
    saved = false;
  }
  if (!saved) {
    Host().MessageBox(kProfileWriteTitle, kProfileWritePrompt, BoxIcon::Critical);
    return false;
  }
  PlayClick();
  return true;
}

std::vector<std::string> ListProfiles(int which) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ProfileFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    std::string fileName = it->path().filename().string();
    std::error_code typeEc;
    if (fileName.empty() || fileName[0] == '.' || !it->is_regular_file(typeEc)) continue;
    // The records kept beside a profile are not profiles of their own.
    if (IsRecordsFileName(fileName)) continue;
    std::optional<std::string> name = WithoutExtension(fileName);
    if (name) names.push_back(*name);
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string fa = FoldCase(a);
    std::string fb = FoldCase(b);
    return fa != fb ? fa < fb : a < b;
  });
  if (which == 1) names.push_back(kNewProfileEntry);
  return names;
}

}  // namespace orch
