// TextToNumber and the 16-bit conversion on arbitrary text: a result or a
// GameFailure, never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/failure.h"
#include "game/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    double value = orch::TextToNumber(text);
    (void)orch::ToInt16(value);
  } catch (const orch::GameFailure&) {
  }
  return 0;
}
