#!/usr/bin/env bash
# Ends the real program in the ways it is asked to from outside, each case on
# an X server of its own: SIGINT (Ctrl+C in the terminal) and SIGTERM (kill,
# a logout) at the launcher and in a game, and the X server going away in a
# game and after one (the desktop session ends). Every case must see the
# program gone within a few seconds; a signal ends it as Quit does, with
# exit status 0, and a game it interrupts is not saved.
# usage: program_end_e2e.sh <orchardia program> <e2e set-up program>
set -euo pipefail

program=$1
setup=$2
for needed in Xvfb xdotool xwininfo timeout; do
  command -v "$needed" >/dev/null 2>&1 || { echo "end e2e: not installed: $needed (run scripts/install-deps.sh)" >&2; exit 1; }
done
work=$(mktemp -d)
pid=""
xpid=""
# How long the program may take to end, in seconds (a sanitizer build is slow).
limit=10

stop_program() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
  pid=""
}
stop_x() {
  if [ -n "$xpid" ] && kill -0 "$xpid" 2>/dev/null; then kill "$xpid" 2>/dev/null || true; fi
  if [ -n "$xpid" ]; then wait "$xpid" 2>/dev/null || true; fi
  xpid=""
}
cleanup() {
  stop_program
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT

case_name=""
fail() {
  echo "end e2e [$case_name]: $*" >&2
  [ -f "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
  exit 1
}

mkdir -p "$work/prog"
cp "$program" "$work/prog/orchardia"
"$setup" "$work/prog"

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# shown_window, wait_window, click, menu, type_text, hold, new_game,
# wait_game, leave_game
source "$(dirname "$0")/../../tools/x11_drive.sh"

# A fresh X server on a free display; DISPLAY names it.
start_x() {
  rm -f "$work/display"
  # -noreset: a server resets when its last client leaves, and a program
  # that connects during the reset (while xdotool comes and goes looking for
  # its window) is turned away.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "the X server did not start"
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
  # The server named its display; wait until it also takes a client.
  for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  sed 's/^/xvfb: /' "$work/xvfb.log" >&2
  fail "the X server on $DISPLAY takes no client"
}

# The program with fresh settings that point at the small level folder, up
# to its launcher.
start_program() {
  rm -rf "$work/config" "$work/prog/profiles"
  mkdir -p "$work/config/Orchardia" "$work/prog/profiles"
  printf '[Front-End]\nFull%%20Game%%20Path=%s\n' "$work/prog/e2e-levels" >"$work/config/Orchardia/Orchardia.conf"
  # A script starts its background jobs ignoring SIGINT; a terminal does not.
  XDG_CONFIG_HOME="$work/config" env --default-signal=INT "$work/prog/orchardia" >"$work/program.log" 2>&1 &
  pid=$!
  launcher=$(wait_window "^Orchardia Launcher$") || fail "the launcher never came up"
  sleep 0.5
}

start_game() {
  new_game "Ender"
  wait_game >/dev/null || fail "the game window never came up"
  sleep 1
}

# Waits until the program has gone; fails after $limit seconds. Sets status
# to its exit status.
expect_end() {
  local started=$SECONDS
  while [ $((SECONDS - started)) -lt "$limit" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    local cpu
    cpu=$(ps -o pcpu= -p "$pid" 2>/dev/null || true)
    fail "the program was still running ${limit} s later (cpu ${cpu:-?} %)"
  fi
  status=0
  wait "$pid" || status=$?
  pid=""
  echo "end e2e [$case_name]: ended after about $((SECONDS - started)) s, status $status"
}

expect_clean_end() {
  expect_end
  [ "$status" -eq 0 ] || fail "the program ended with status $status, not as Quit ends it"
  [ -z "$(ls -A "$work/prog/profiles")" ] || fail "something was saved: $(ls "$work/prog/profiles")"
}

# Each case runs in a subshell of its own with its own X server; a failing
# case is reported and the others still run.
signal_at_launcher() {
  start_x
  start_program
  kill -s "$1" "$pid"
  expect_clean_end
}
signal_in_game() {
  start_x
  start_program
  start_game
  kill -s "$1" "$pid"
  expect_clean_end
}
display_lost_in_game() {
  start_x
  start_program
  start_game
  stop_x
  expect_end
}
display_lost_after_game() {
  start_x
  start_program
  start_game
  leave_game || fail "Escape did not end the game"
  kill -0 "$pid" 2>/dev/null || fail "the program ended with the game"
  stop_x
  expect_end
}

failed=0
run_case() {
  case_name=$1
  shift
  set +e
  (
    set -e
    trap 'stop_program; stop_x' EXIT
    "$@"
  )
  [ $? -eq 0 ] || failed=$((failed + 1))
  set -e
}
run_case "SIGINT at the launcher" signal_at_launcher INT
run_case "SIGTERM at the launcher" signal_at_launcher TERM
run_case "SIGINT in a game" signal_in_game INT
run_case "SIGTERM in a game" signal_in_game TERM
run_case "the X server goes away in a game" display_lost_in_game
run_case "the X server goes away after a game" display_lost_after_game

[ "$failed" -eq 0 ] || { echo "end e2e: $failed of 6 cases failed" >&2; exit 1; }
echo "end e2e: signals and a lost display all end the program"
