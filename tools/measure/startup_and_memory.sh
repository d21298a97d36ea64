#!/usr/bin/env bash
# Measures the real program in a real window: how long start-up takes around
# the intro, and the peak resident memory of a run in which a game is played.
# Run it on an X server, for example:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/measure/startup_and_memory.sh build/orchardia
# It starts the program under /usr/bin/time -v with settings in a throw-away
# folder, watches the windows come and go, starts a new game on the shipped
# levels, walks about for ten seconds, leaves the game and quits.
set -euo pipefail

program=$(readlink -f "$1")
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "measure: $*" >&2
  exit 1
}

export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

now() { date +%s.%N; }
# shown_window, wait_window, wait_window_gone, click, menu, type_text, hold
source "$(dirname "$0")/../x11_drive.sh"

started=$(now)
/usr/bin/time -v -o "$work/time.txt" "$program" >"$work/program.log" 2>&1 &
pid=$!

wait_window "^Orchardia$" >/dev/null || fail "the intro never came up"
intro_shown=$(now)
wait_window_gone "^Orchardia$" || fail "the intro never ended"
intro_gone=$(now)
launcher=$(wait_window "^Orchardia Launcher$") || fail "the launcher never came up"
launcher_shown=$(now)
sleep 1

# A new game on the shipped levels.
menu 0
click $((8 + 96 + 100)) $((32 + 48 + 9))
type_text "Measure"
xdotool key Return
sleep 2
for key in Right Down Left Up Right; do hold "$key" 1; done
# Where the memory of the running game lies: its own (anonymous) memory,
# and the pages of the OpenGL driver's code that SDL's renderer loaded.
game_pid=$(pgrep -P "$pid" | head -n 1)
awk '/^Rss:/ { printf "during the game, resident:      %d kB\n", $2 }
     /^Anonymous:/ { printf "  of which anonymous memory:    %d kB\n", $2 }' "/proc/$game_pid/smaps_rollup" >"$work/game.txt"
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
     /^Rss:/ && (name ~ /libLLVM|\/dri\/|libGLX_mesa|libgallium/) { driver += $2 }
     END { printf "  of which OpenGL driver code:  %d kB\n", driver }' "/proc/$game_pid/smaps" >>"$work/game.txt"
for key in Down Left Up Right Down; do hold "$key" 1; done
xdotool keydown Escape
sleep 1.5
xdotool keyup Escape
sleep 0.5

quit_program "$pid" || true
pid=""

awk -v s="$started" -v a="$intro_shown" -v b="$intro_gone" -v c="$launcher_shown" 'BEGIN {
  printf "program start to intro shown:   %.2f s\n", a - s
  printf "intro shown to intro gone:      %.2f s (the designed fade and pause)\n", b - a
  printf "intro gone to launcher shown:   %.2f s\n", c - b
  printf "program start to launcher:      %.2f s\n", c - s
}'
cat "$work/game.txt"
sed -n 's/^\s*Maximum resident set size (kbytes): */peak resident memory:           /p' "$work/time.txt" |
  awk '{ printf "%s %s kB (%.1f MB)\n", $1 " " $2 " " $3, $4, $4 / 1024 }'
