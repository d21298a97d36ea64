# Driving the real program on an X server with xdotool: finding its windows,
# clicking in the launcher, typing and holding keys. Sourced by the
# end-to-end test and the start-up measurement; the caller sets $launcher to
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
