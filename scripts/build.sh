#!/usr/bin/env bash
# Configures build/ (the program directory) and builds the game with its
# pictures, sounds, music and levels: only what playing needs. The tests and
# benchmarks are built by scripts/test.sh into the same folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orch_game
