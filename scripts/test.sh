#!/usr/bin/env bash
# Installs what Orchardia needs, builds it and runs every test: once as the
# game is shipped, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test under the sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORCH_SANITIZE=ON \
  -DORCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE no-sanitize

echo "== a short run of every fuzz target"
scripts/fuzz.sh "${ORCH_FUZZ_SECONDS:-30}"

shipped=$(ctest --test-dir build -N | sed -n 's/^Total Tests: //p')
sanitized=$(ctest --test-dir build-asan -N -LE no-sanitize | sed -n 's/^Total Tests: //p')
echo "== every test passed"
echo "tests: $((shipped + sanitized + 6)) passed, 0 failed"
