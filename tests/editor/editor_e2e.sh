#!/usr/bin/env bash
# The real editor under an X server (run it through xvfb-run): a new level,
# a few cells drawn with the keyboard, saved with Ctrl+S and a file name
# typed into the dialog; then the game's own loader reads the level file.
# usage: editor_e2e.sh <orchardia-editor> <program folder> <check program>
set -euo pipefail

editor=$1
program_dir=$2
check=$3
e2e_name="editor e2e"
e2e_log=editor.log
source "$(dirname "$0")/../support/e2e_frame.sh"
export XDG_CONFIG_HOME="$work/config" HOME="$work"

# shown_window, wait_window, wait_window_gone
source "$(dirname "$0")/../../tools/x11_drive.sh"

"$editor" >"$work/editor.log" 2>&1 &
pid=$!

window=$(wait_window "^untitled.level - Orchardia level editor$") || fail "the editor never came up"
sleep 1
timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}

# The map has the keyboard: a wall at column 3, row 2; then the rectangle
# tool walls in columns 5 to 8 of rows 2 to 4.
keys Right Right Right Down Down space
keys r Right Right space Right Right Right Down Down space
keys ctrl+s
dialog=$(wait_window "^Save the level source$") || fail "Ctrl+S opened no file dialog"
sleep 0.5
xdotool type --delay 20 "$work/drawn.level"
keys Return
wait_window "^drawn.level - Orchardia level editor$" >/dev/null || fail "the title never named the saved level"
[ -f "$work/drawn.Orl" ] || fail "no level file beside the source"

# Without a window manager the keyboard goes nowhere once the dialog is gone.
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
keys ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q on a saved level did not end the editor"
pid=""

"$check" "$program_dir" "$work/drawn.Orl" 3,2=1 5,2=1 8,4=1 6,3=1 4,2=0 9,4=0 1,1=5 0,0=1 ||
  fail "the game's loader did not read what was drawn"
echo "editor e2e: drawn, saved and loaded by the game"
