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

# xvfb-run -a takes the first free display from 99 up, and two tests that
# start together can both take the same one; a display drawn at random from
# a wide range, not locked by a server already, does not meet another. A
# server that resets when its last client leaves turns away a program that
# connects meanwhile, so it never resets.
display=""
for _ in $(seq 50); do
  candidate=$((200 + RANDOM % 30000))
  if [ ! -e "/tmp/.X$candidate-lock" ] && [ ! -e "/tmp/.X11-unix/X$candidate" ]; then
    display=$candidate
    break
  fi
done
[ -n "$display" ] || { echo "xvfb_test: found no free display" >&2; exit 1; }
exec xvfb-run -n "$display" -s "-screen 0 $screen -noreset" "$@"
