#!/usr/bin/env bash
# The long soak: every shipped level played with random keys for a million
# passes under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
passes=${1:-1000000}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORCH_SANITIZE=ON -DORCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan --target orchardia_soak all
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
  build-asan/tests/soak/orchardia_soak build-asan "$passes" 1
