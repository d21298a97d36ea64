# Driving the real program on an X server with xdotool: finding its windows,
# clicking in the launcher, typing and holding keys, quitting. Sourced by the
# end-to-end tests and the start-up measurement; the caller sets $launcher to
# the launcher's window id before clicking.

# The id of a shown window whose whole name matches (xdotool's own
# --onlyvisible gives up when some other window vanishes during its search).
shown_window() {
  local id
  for id in $(xdotool search --name "$1" 2>/dev/null); do
    if xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
# Waits up to 30 seconds for a shown window, looking every 20 ms; prints its id.
wait_window() {
  for _ in $(seq 1500); do
    shown_window "$1" && return 0
    sleep 0.02
  done
  return 1
}
# Waits up to 30 seconds for no window of the name to be shown.
wait_window_gone() {
  for _ in $(seq 1500); do
    shown_window "$1" >/dev/null || return 0
    sleep 0.02
  done
  return 1
}
# Clicks at a point of the launcher's client area.
click() {
  xdotool mousemove --window "$launcher" "$1" "$2" click 1
  sleep 0.4
}
# Menu entry i sits at (83 i, 0), 83 x 25; the panels at (8, 32).
menu() { click $((83 * $1 + 41)) 12; }
# Replaces the text of the focused field.
type_text() {
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$1"
  sleep 0.3
}
# Holds a key down for the given seconds.
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.3
}
# The game's full-screen window: shown, at least 640 wide, not the launcher
# and not the root window (which has the keyboard once the game is gone).
# Its title is not always readable by name, so it is looked for among the
# program's windows and the window that has the keyboard.
game_window() {
  local id width info
  for id in $(xdotool search --class orchardia 2>/dev/null) $(xdotool getwindowfocus 2>/dev/null); do
    [ "$id" = "$launcher" ] && continue
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    echo "$info" | grep -q "(the root window)" && continue
    width=$(echo "$info" | sed -n 's/^ *Width: *//p')
    if echo "$info" | grep -q IsViewable && [ "${width:-0}" -ge 640 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
# Waits up to 30 seconds for the game window; prints its id.
wait_game() {
  for _ in $(seq 300); do
    game_window && return 0
    sleep 0.1
  done
  return 1
}
# Waits for the game window, lets it settle a second and gives it the
# keyboard; prints its id.
wait_game_focused() {
  local id
  id=$(wait_game) || return 1
  sleep 1
  timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || true
  echo "$id"
}
# Waits up to 30 seconds for the game window to go.
wait_game_gone() {
  for _ in $(seq 300); do
    game_window >/dev/null || return 0
    sleep 0.1
  done
  return 1
}
# Starts a new game under the given name from the launcher's New panel.
new_game() {
  menu 0
  click $((8 + 96 + 100)) $((32 + 48 + 9))
  type_text "$1"
  xdotool key Return
}
# Leaves the game with Escape, held until the game has gone (a pass reads
# the keys only once). Fails when the game stays.
leave_game() {
  local gone=0
  xdotool keydown Escape
  wait_game_gone && gone=1
  xdotool keyup Escape
  sleep 0.5
  [ "$gone" -eq 1 ]
}
# Points the launcher's options at a level folder and applies them.
choose_level_folder() {
  menu 3
  click $((8 + 160 + 100)) $((32 + 184 + 9))
  type_text "$1"
  click $((8 + 40 + 30)) $((32 + 136 + 6))
}
# Quits from the Exit panel and waits up to 10 seconds for the program with
# the given process id to end; fails when it stays or ends with an error.
quit_program() {
  menu 5
  click $((8 + 32 + 40)) $((32 + 80 + 7))
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then return 1; fi
  wait "$1"
}
