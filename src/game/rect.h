#pragma once
#include <cstdint>

namespace orch {

// A rectangle of four signed 32-bit edges; right and bottom lie just outside.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

}  // namespace orch
