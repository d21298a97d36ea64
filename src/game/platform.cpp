/*
 * Holds the installed platform in one pointer; Host refuses to run without one.
 */
#include "game/platform.h"

#include "game/failure.h"

namespace orch {
namespace {
Platform* gHost = nullptr;
}

Platform& Host() {
  if (gHost == nullptr) throw GameFailure("no platform installed");
  return *gHost;
}

void SetHost(Platform* platform) { gHost = platform; }

}  // namespace orch
