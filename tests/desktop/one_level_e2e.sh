#!/usr/bin/env bash
# The real program plays one level file on its own (--play-level) in a
# window: held Right walks past a trigger whose script, read from the given
# scripts folder, opens the door before the exit, and the program ends with
# status 0 at the exit. Escape and SIGTERM end it with 3, a missing file with
# 1 and a message; after a stone's message box the game has the keyboard
# again; none of them writes a setting or into the data folder.
# usage: one_level_e2e.sh <orchardia program> <e2e set-up program>
set -euo pipefail

program=$1
setup=$2
case_name=""
e2e_name="one-level e2e"
e2e_tidy() { xdotool keyup Right Escape 2>/dev/null || true; }
source "$(dirname "$0")/../support/e2e_frame.sh"
e2e_program_folder "$program" "$setup"
mkdir -p "$work/data"
export XDG_DATA_HOME="$work/data"

# wait_game; there is no launcher window to tell apart from the game's.
source "$(dirname "$0")/../../tools/x11_drive.sh"
launcher=none

level="$work/prog/e2e-one-level/walk to the exit.Orl"
scripts="$work/prog/e2e-one-level/scripts"

# Starts the program on the level and waits for its game window.
start_level() {
  "$work/prog/orchardia" --window --play-level "$level" --scripts "$scripts" >"$work/program.log" 2>&1 &
  pid=$!
  game=$(wait_game_focused) || fail "the game window never came up"
}
# Waits until the program has ended (at most 20 seconds); sets status to
# its exit status.
wait_ended() {
  status=0
  for _ in $(seq 400); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running"
  wait "$pid" || status=$?
  pid=""
}
# Holds a key until the program has ended.
hold_until_ended() {
  xdotool keydown "$1"
  wait_ended
  xdotool keyup "$1"
}

case_name="exit"
start_level
hold_until_ended Right
[ "$status" -eq 0 ] || fail "the exit ended the program with status $status, not 0"

# A stone's message box takes the keyboard; once it is closed the game has
# it back, with no window manager to hand it over.
case_name="message box"
level="$work/prog/e2e-one-level/a message on the way.Orl"
start_level
xdotool keydown Right
box=$(wait_window "^302$") || fail "the stone's message box never came up"
xdotool keyup Right
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
wait_window_gone "^302$" || fail "Return did not close the message box"
sleep 0.5
hold_until_ended Right
[ "$status" -eq 0 ] || fail "after the message box the walk to the exit ended with status $status, not 0"
level="$work/prog/e2e-one-level/walk to the exit.Orl"

case_name="escape"
start_level
hold_until_ended Escape
[ "$status" -eq 3 ] || fail "Escape ended the program with status $status, not 3"

case_name="SIGTERM"
start_level
kill -TERM "$pid"
wait_ended
[ "$status" -eq 3 ] || fail "SIGTERM ended the program with status $status, not 3"

case_name="missing file"
status=0
"$work/prog/orchardia" --window --play-level "$work/prog/no such level.Orl" >"$work/program.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a missing file ended the program with status $status, not 1"
grep -q "cannot play $work/prog/no such level.Orl: there is no such file" "$work/program.log" ||
  fail "no message about the missing file"

case_name="nothing written"
written=$(find "$work/config" "$work/data" -mindepth 1)
[ -z "$written" ] || fail "settings or data were written: $written"
echo "one-level e2e: the exit gave 0, Escape and SIGTERM 3, a missing file 1"
