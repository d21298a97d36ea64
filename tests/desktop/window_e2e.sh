#!/usr/bin/env bash
# Drives the real program with --window under an X server of 1400 x 1050
# (run it through xvfb-run): the game comes up as a window of twice
# 640 x 480, Alt+Enter turns it into the whole screen and back, and the game
# goes on throughout: the arrow keys still walk, and the profile saved after
# it holds the points walked for.
# usage: window_e2e.sh <orchardia program> <e2e set-up program> <version>
set -euo pipefail

program=$1
setup=$2
version=$3
here=$(dirname "$0")
e2e_name="window e2e"
source "$here/../support/e2e_frame.sh"
e2e_program_folder "$program" "$setup"

source "$here/../../tools/x11_drive.sh"
source "$here/game_drive.sh"

screen=$(xwininfo -root | sed -n 's/^ *Width: *//p')x$(xwininfo -root | sed -n 's/^ *Height: *//p')
[ "$screen" = "1400x1050" ] || fail "the X screen is $screen, not 1400x1050"

"$work/prog/orchardia" --window >"$work/program.log" 2>&1 &
pid=$!

launcher=$(wait_window "^Orchardia Launcher$") || fail "the launcher never came up"
sleep 1
# Options: the level folder of three 5-point items to the right, applied.
choose_level_folder "$work/prog/e2e-levels"

new_game "Windowed"
game=$(wait_game) || fail "the game window never came up"
wait_size "$game" "1280 x 960" || fail "the game window is $(window_size "$game"), not 1280 x 960"
timeout 5 xdotool windowfocus --sync "$game" 2>/dev/null || true

xdotool key alt+Return
wait_size "$game" "1400 x 1050" || fail "Alt+Enter left the window at $(window_size "$game")"
sleep 0.5
xdotool key alt+Return
wait_size "$game" "1280 x 960" || fail "the second Alt+Enter left the window at $(window_size "$game")"
[ "$(game_window)" = "$game" ] || fail "the game window was replaced"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

timeout 5 xdotool windowfocus --sync "$game" 2>/dev/null || true
hold Right 1.5
leave_game || fail "Escape did not end the game"
save_new_profile "Windowed"
check_profile "$work/prog/profiles/Windowed.SAV" "$version" "Windowed" 1 15 100 ||
  fail "the profile does not hold the 15 points walked for after the switches"

quit_program "$pid" || fail "Quit did not end the program cleanly"
pid=""
echo "window e2e: a 1280 x 960 window, full screen and back with Alt+Enter, and the game went on"
