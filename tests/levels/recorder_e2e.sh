#!/usr/bin/env bash
# The solution recorder run for real under an X server (run it through
# xvfb-run): it plays a small level file in the game's window while held
# Right walks past the trigger whose script opens the door before the exit,
# writes the solution when the exit is reached, and that solution replays
# headless to the exit. A SIGTERM while a stone's message box is open ends
# the recorder, and nothing is written.
# usage: recorder_e2e.sh <orch-record-solution> <orch-levelc> <e2e set-up program>
set -euo pipefail

recorder=$1
levelc=$2
setup=$3
e2e_name="recorder e2e"
e2e_tidy() { xdotool keyup Right 2>/dev/null || true; }
source "$(dirname "$0")/../support/e2e_frame.sh"

# The recorder finds the pictures in its own folder, as the game does.
mkdir -p "$work/prog"
cp "$recorder" "$work/prog/orch-record-solution"
"$setup" "$work/prog"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# wait_game; there is no launcher window to tell apart from the game's.
source "$(dirname "$0")/../../tools/x11_drive.sh"
launcher=""

level="$work/prog/e2e-one-level/walk to the exit.Orl"
scripts="$work/prog/e2e-one-level/scripts"
# Starts recording $level into $solution and waits for the game window.
start_recording() {
  "$work/prog/orch-record-solution" --level-file "$level" --scripts "$scripts" "$solution" >"$work/program.log" 2>&1 &
  pid=$!
  game=$(wait_game_focused) || fail "the game window never came up"
}
solution="$work/walk.solution"
start_recording
# Right is held until the recorder has ended at the exit.
xdotool keydown Right
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
xdotool keyup Right
kill -0 "$pid" 2>/dev/null && fail "the recorder still runs 30 s after the walk began"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the recorder ended with status $status"
grep -q "^recorded [0-9]* passes of $level into $solution$" "$work/program.log" || fail "the recorder did not say what it recorded"
[ -s "$solution" ] || fail "no solution was written"

# The recording replays to the exit in the game itself, headless.
env -u DISPLAY "$levelc" figures "$level" "$solution" "$scripts" >"$work/figures" 2>&1 ||
  fail "the replay failed: $(cat "$work/figures")"
grep -Eq "^  solution: [0-9]+ passes \([1-9][0-9]* moving\)" "$work/figures" ||
  fail "the figures of the replay name no moving solution: $(cat "$work/figures")"
if grep -q "does not finish" "$work/figures"; then fail "the recorded walk does not replay to the exit: $(cat "$work/figures")"; fi
moving=$(sed -n 's/^  solution: //p' "$work/figures")

# A kill while a stone's message box waits for the player.
level="$work/prog/e2e-one-level/a message on the way.Orl"
solution="$work/killed.solution"
start_recording
xdotool keydown Right
wait_window "^302$" >/dev/null || fail "the stone's message box never came up"
xdotool keyup Right
kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the recorder still runs 10 s after SIGTERM with a message box open"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 1 ] || fail "SIGTERM ended the recorder with status $status, not 1: $(cat "$work/program.log")"
[ ! -e "$solution" ] || fail "a killed recording wrote a solution"
echo "recorder e2e: $moving; SIGTERM with a box open ends it and writes nothing"
