#include "display/kept_pictures.h"

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/same_handle.h"

namespace orch {
namespace {

// Which file, how long, and when last written: a file replaced or
// rewritten since it was kept shows in one of them.
struct Stamp {
  uint64_t device = 0, inode = 0;
  int64_t size = 0, seconds = 0, nanoseconds = 0;
  bool operator==(const Stamp&) const = default;
};

struct Kept {
  std::string path;
  Stamp stamp;
  std::weak_ptr<DisplayDevice> display;
  SurfacePtr picture;
};

// A game loads four pictures (two sprite sheets, a tileset and a font); a
// few more are kept for levels that change tileset or font.
constexpr size_t kMaxKept = 8;
std::vector<Kept> gKept;

bool StampOf(const std::string& path, Stamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = Stamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
                static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
  return true;
}

}  // namespace

SurfacePtr KeptOrLoaded(const std::string& fullPath, const DisplayPtr& display,
                        const std::function<SurfacePtr()>& load) {
  Stamp now;
  if (!display || !StampOf(fullPath, now)) return load();  // a missing file fails in the load
  for (const Kept& k : gKept) {
    if (k.path == fullPath && k.stamp == now && SameHandle(k.display, display)) return k.picture;
  }
  SurfacePtr picture = load();
  std::erase_if(gKept, [&](const Kept& k) { return k.path == fullPath || !SameHandle(k.display, display); });
  if (gKept.size() >= kMaxKept) gKept.erase(gKept.begin());
  gKept.push_back(Kept{fullPath, now, display, picture});
  return picture;
}

void ForgetKeptPictures() { gKept.clear(); }

}  // namespace orch
