#pragma once
// What every fuzz target shares: a program directory with fixture bitmaps
// and the fake platform installed once for the life of the process.
#include <string>

#include "support/fake_platform.h"

namespace orch::fuzz {

// The fake platform over a temporary program directory made on first use.
test::FakePlatform& Fake();
const std::string& ProgramDir();

// Writes bytes to a file below the program directory and returns its path.
std::string WriteInput(const std::string& relative, const uint8_t* data, size_t size);

}  // namespace orch::fuzz
