#!/usr/bin/env bash
# Installs what Orchardia needs, builds it and runs every test: once as the
# game is shipped, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of every fuzz target. Ends
# with the number of tests each stage really ran.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# How many tests a ctest run passed, from its own summary line.
passed() { sed -n 's/^100% tests passed, 0 tests failed out of \([0-9][0-9]*\)$/\1/p' "$1"; }

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" | tee "$logs/shipped"

echo "== build and test under the sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORCH_SANITIZE=ON \
  -DORCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee "$logs/sanitized"

echo "== a short run of every fuzz target"
seconds=${ORCH_FUZZ_SECONDS:-30}
scripts/fuzz.sh "$seconds" | tee "$logs/fuzz"

echo "== every test passed"
echo "tests: $(passed "$logs/shipped") passed in the shipped build, $(passed "$logs/sanitized") under the sanitizers"
echo "fuzz: $(grep -c '^== fuzz_.* for ' "$logs/fuzz") targets ran for ${seconds}s each without a finding"
