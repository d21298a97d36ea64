#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 30), starting from its seed corpus in the repository.
# A crash, hang, leak or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORCH_FUZZ=ON \
  -DORCH_BUILD_GUI=OFF -DORCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets fuzz_level_source
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# target: the seed folders it starts from
declare -A seeds=(
  [fuzz_level_loader]="tests/fuzz/corpus/level_loader"
  [fuzz_text_to_number]="tests/fuzz/corpus/text_to_number"
  [fuzz_script]="tests/fuzz/corpus/script"
  [fuzz_profile]="tests/fuzz/corpus/profile"
  [fuzz_settings]="tests/fuzz/corpus/settings"
  [fuzz_level_source]="data/levels"
)

status=0
for target in fuzz_level_loader fuzz_text_to_number fuzz_script fuzz_profile fuzz_settings fuzz_level_source; do
  binary=$(find build-fuzz/tests -type f -name "$target" | head -n 1)
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  for folder in ${seeds[$target]}; do cp -n "$folder"/* "$work"/ 2>/dev/null || true; done
  echo "== $target for ${seconds}s"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/ "$work" > "build-fuzz/$target.log" 2>&1; then
    status=1
    tail -n 40 "build-fuzz/$target.log"
    echo "== $target FOUND A FAULT (input saved under build-fuzz/)"
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$target.log" || true
  fi
done
exit $status
