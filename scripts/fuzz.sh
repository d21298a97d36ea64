#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 30) on a copy of its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORCH_FUZZ=ON \
  -DORCH_BUILD_GUI=OFF -DORCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1
for target in $(ls build-fuzz/tests/fuzz | grep '^fuzz_' | grep -v '\.'); do
  corpus_name=${target#fuzz_}
  work=build-fuzz/corpus/$corpus_name
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/"$corpus_name"/* "$work"/ 2>/dev/null || true
  echo "== $target for ${seconds}s"
  build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$work" 2>&1 | tail -n 12
done
