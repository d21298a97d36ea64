/*
 * Sets up, on the first call to Fake, ProgramDir or WriteInput, a temporary program directory
 * named after the process id, with six subfolders and fixture bitmaps. It then installs a fake
 * platform over that directory as the host. The function-local static makes this happen once per
 * process.
 */
#include "fuzz_support.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "game/platform.h"
#include "support/fixture_gfx.h"

namespace orch::fuzz {
namespace {

struct State {
  std::string dir;
  std::unique_ptr<test::FakePlatform> fake;
};

State& Get() {
  static State state = [] {
    State s;
    auto base = std::filesystem::temp_directory_path() / ("orchardia-fuzz-" + std::to_string(::getpid()));
    for (const char* folder : {"gfx", "sound", "midi", "scripts", "profiles", "levels"}) {
      std::filesystem::create_directories(base / folder);
    }
    s.dir = base.string();
    test::WriteFixtureGfx(s.dir);
    s.fake = std::make_unique<test::FakePlatform>(s.dir);
    SetHost(s.fake.get());
    return s;
  }();
  return state;
}

}  // namespace

test::FakePlatform& Fake() { return *Get().fake; }
const std::string& ProgramDir() { return Get().dir; }

std::string WriteInput(const std::string& relative, const uint8_t* data, size_t size) {
  std::string path = ProgramDir() + "/" + relative;
  // Truncates, so each input fully replaces the previous one written to the same path.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace orch::fuzz
