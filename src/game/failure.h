#pragma once
// The one failure type of the game. A step that cannot go on throws it; the
// handler that sits where the failure rules put it (a pass step, the level
// loader, a script line, a profile load) catches it and decides what follows.
#include <stdexcept>
#include <string>

namespace orch {

class GameFailure : public std::runtime_error {
 public:
  explicit GameFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace orch
