#!/usr/bin/env bash
# Where the keyboard goes in the real program (run it through xvfb-run):
# back to the launcher when a game ends, and into the name box when <NEW> is
# chosen in the Save panel, so that a name typed without a click is saved.
# usage: keyboard_e2e.sh <orchardia program> <e2e set-up program>
set -euo pipefail

program=$1
setup=$2
e2e_name="keyboard e2e"
source "$(dirname "$0")/../support/e2e_frame.sh"
e2e_program_folder "$program" "$setup"
source "$(dirname "$0")/../../tools/x11_drive.sh"

"$work/prog/orchardia" >"$work/program.log" 2>&1 &
pid=$!
launcher=$(wait_window "^Orchardia Launcher$") || fail "the launcher never came up"
sleep 1
choose_level_folder "$work/prog/e2e-levels"

new_game "Keys"
game=$(wait_game_focused) || fail "the game window never came up"
hold Right 0.5
leave_game || fail "Escape did not end the game"

# The keyboard is the launcher's again, without a click.
owner=""
for _ in $(seq 50); do
  owner=$(xdotool getwindowfocus 2>/dev/null || true)
  [ "$owner" = "$launcher" ] && break
  sleep 0.1
done
[ "$owner" = "$launcher" ] || fail "after the game the keyboard is with window $owner, not the launcher $launcher"

# Save: <NEW>, then the name typed straight away, the pointer left on the list.
menu 2
click $((8 + 32 + 30)) $((32 + 40 + 8))   # "<NEW>", the only entry
xdotool type --delay 20 "Typed"
sleep 0.3
click $((8 + 216 + 30)) $((32 + 144 + 6))
[ -f "$work/prog/profiles/Typed.SAV" ] ||
  fail "the name typed after choosing <NEW> was not saved: $(ls "$work/prog/profiles" 2>/dev/null | tr '\n' ' ')"

quit_program "$pid" || fail "Quit did not end the program cleanly"
pid=""
echo "keyboard e2e: the launcher took the keyboard back and <NEW> took the typing"
