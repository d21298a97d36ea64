#!/usr/bin/env bash
# Ends the real program in the ways it is asked to from outside, each case on
# an X server of its own: SIGINT (Ctrl+C in the terminal), SIGTERM (kill, a
# logout) and SIGHUP (the terminal closed), from a table of the places they
# arrive at: during the intro, at the launcher, in a game, on the completion
# screen and while its end sound plays; and the X server going away in a game
# and after one (the desktop session ends).
# Every case must see the program gone within a few seconds: a signal ends it
# as Quit does, with exit status 0, and a lost X server with an ordinary
# exit, not a crash.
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

# A fresh X server on a free display (or on display $ORCH_E2E_DISPLAY, for a
# machine whose users each keep to numbers of their own); DISPLAY names it.
start_x() {
  rm -f "$work/display"
  # -noreset: a server resets when its last client leaves, and a program
  # that connects during the reset (while xdotool comes and goes looking for
  # its window) is turned away.
  if [ -n "${ORCH_E2E_DISPLAY:-}" ]; then
    Xvfb ":$ORCH_E2E_DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    echo "$ORCH_E2E_DISPLAY" >"$work/display"
  else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  fi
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

# The program with fresh settings that point at a level folder of the
# set-up ($1, by default the small one), up to its intro; sets $pid.
launch_program() {
  rm -rf "$work/config" "$work/prog/profiles"
  mkdir -p "$work/config/Orchardia" "$work/prog/profiles"
  printf '[Front-End]\nFull%%20Game%%20Path=%s\n' "$work/prog/${1:-e2e-levels}" >"$work/config/Orchardia/Orchardia.conf"
  # A script starts its background jobs ignoring SIGINT; a terminal does not.
  XDG_CONFIG_HOME="$work/config" env --default-signal=INT "$work/prog/orchardia" >"$work/program.log" 2>&1 &
  pid=$!
}
# The same, up to its launcher.
start_program() {
  launch_program "$@"
  launcher=$(wait_window "^Orchardia Launcher$") || fail "the launcher never came up"
  sleep 0.5
}

# A new game; prints the game window's id.
start_game() {
  local game
  new_game "Ender"
  game=$(wait_game) || fail "the game window never came up"
  sleep 1
  echo "$game"
}

# The id of a shown window of the program that is none of the given ones.
# (The completion screen's name is not always readable by name.)
other_window() {
  local id skip
  for id in $(xdotool search --class orchardia 2>/dev/null); do
    for skip in "$@"; do [ "$id" = "$skip" ] && continue 2; done
    if xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# A game of the last level walked onto its exit, up to the completion
# screen; sets screen to the screen's window id (and pid, as start_program).
reach_completion() {
  local game
  screen=""
  start_program e2e-last-level
  game=$(start_game)
  timeout 5 xdotool windowfocus --sync "$game" 2>/dev/null || true
  xdotool keydown Right
  for _ in $(seq 300); do
    screen=$(other_window "$launcher" "$game") && break
    sleep 0.1
  done
  xdotool keyup Right
  [ -n "$screen" ] || fail "the completion screen never came up"
  sleep 0.5
}

# Waits until the program has gone; fails after $1 seconds (by default
# $limit). Sets status to its exit status.
expect_end() {
  local within=${1:-$limit} started_ns=$(date +%s%N) ms
  while [ $(( ($(date +%s%N) - started_ns) / 1000000 )) -lt $((within * 1000)) ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    local cpu
    cpu=$(ps -o pcpu= -p "$pid" 2>/dev/null || true)
    fail "the program was still running ${within} s later (cpu ${cpu:-?} %)"
  fi
  ms=$(( ($(date +%s%N) - started_ns) / 1000000 ))
  status=0
  wait "$pid" || status=$?
  pid=""
  echo "end e2e [$case_name]: ended after about $ms ms, status $status"
}

# A signal ends the program as Quit does.
expect_clean_end() {
  expect_end "$@"
  [ "$status" -eq 0 ] || fail "the program ended with status $status, not as Quit ends it"
}

# An end that is not a crash: the program exits by itself (a status below
# 128; a fatal signal would give 128 and more, and a core), and neither
# sanitizer reports anything on the way.
expect_ordinary_end() {
  expect_end
  [ "$status" -lt 128 ] || fail "the program died of signal $((status - 128)) (status $status)"
  if grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/program.log" >&2; then
    fail "a sanitizer reported a fault"
  fi
}

# Where a signal arrives: each sets the program up to that place and sends
# the signal $1 there.
#
# The intro lasts about three seconds: the program must end well before it
# would be over.
signal_during_intro() {
  launch_program
  wait_window "^Orchardia$" >/dev/null || fail "the intro never came up"
  kill -s "$1" "$pid"
  expect_clean_end 2
}
signal_at_launcher() {
  start_program
  kill -s "$1" "$pid"
  expect_clean_end
}
signal_in_game() {
  start_program
  start_game >/dev/null
  kill -s "$1" "$pid"
  expect_clean_end
}
# The screen ends the program by itself once its credits have run, some
# seconds on: the signal must end it well before.
signal_on_completion_screen() {
  reach_completion
  kill -s "$1" "$pid"
  expect_clean_end 3
}
# A click closes the completion screen and its end sound is heard out
# before the program ends: the set-up's sound lasts 30 seconds, so only the
# signal can end the program in time.
signal_while_end_sound_plays() {
  mkdir -p "$work/prog/sound"
  cp "$work/prog/e2e-sounds/end.wav" "$work/prog/sound/end.wav"
  reach_completion
  xdotool mousemove --window "$screen" 4 4 click 1
  for _ in $(seq 100); do
    xwininfo -id "$screen" 2>/dev/null | grep -q IsViewable || break
    sleep 0.05
  done
  sleep 0.3
  kill -0 "$pid" 2>/dev/null || fail "the program did not wait for its end sound"
  kill -s "$1" "$pid"
  expect_clean_end
}
display_lost_in_game() {
  start_program
  start_game >/dev/null
  stop_x
  expect_ordinary_end
}
display_lost_after_game() {
  start_program
  start_game >/dev/null
  leave_game || fail "Escape did not end the game"
  kill -0 "$pid" 2>/dev/null || fail "the program ended with the game"
  stop_x
  expect_ordinary_end
}

failed=0
cases=0
# ORCH_E2E_ONLY, when set, runs only the cases whose names hold it.
run_case() {
  case_name=$1
  shift
  [[ "$case_name" == *"${ORCH_E2E_ONLY:-}"* ]] || return 0
  cases=$((cases + 1))
  set +e
  (
    set -e
    trap 'stop_program; stop_x; rm -f "$work/prog/sound/end.wav"' EXIT
    start_x
    "$@"
  )
  [ $? -eq 0 ] || failed=$((failed + 1))
  set -e
}

# Where each quit signal arrives. The intro, the quickest place to reach,
# takes all three; every other place takes one, so that each signal arrives
# at more than one place and every place sees a signal.
while IFS='|' read -r signal place steps; do
  run_case "SIG$signal $place" "$steps" "$signal"
done <<'TABLE'
INT|during the intro|signal_during_intro
TERM|during the intro|signal_during_intro
HUP|during the intro|signal_during_intro
HUP|at the launcher|signal_at_launcher
INT|in a game|signal_in_game
TERM|on the completion screen|signal_on_completion_screen
INT|while the end sound plays|signal_while_end_sound_plays
TABLE
run_case "the X server goes away in a game" display_lost_in_game
run_case "the X server goes away after a game" display_lost_after_game

[ "$failed" -eq 0 ] || { echo "end e2e: $failed of $cases cases failed" >&2; exit 1; }
echo "end e2e: $cases cases; signals and a lost display all end the program"
