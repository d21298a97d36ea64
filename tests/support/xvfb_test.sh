#!/usr/bin/env bash
# Runs one test under a virtual X server. Every program the test needs must
# be installed: a missing one fails the test and names it (scripts/install-deps.sh
# installs them all); it never turns into a quiet pass.
# usage: xvfb_test.sh <screen, as 1280x1024x24> <needed program>... -- <command> [argument...]
set -euo pipefail

screen=$1
shift
needed=(xvfb-run Xvfb xauth)
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  needed+=("$1")
  shift
done
[ $# -gt 0 ] || { echo "xvfb_test: no command after --" >&2; exit 2; }
shift

missing=()
for program in "${needed[@]}"; do
  command -v "$program" >/dev/null 2>&1 || missing+=("$program")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "xvfb_test: not installed: ${missing[*]} (run scripts/install-deps.sh)" >&2
  exit 1
fi

exec xvfb-run -a -s "-screen 0 $screen" "$@"
