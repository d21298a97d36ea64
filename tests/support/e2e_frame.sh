# The frame of an end-to-end run of a real program under an X server, sourced
# by the scripts that drive one: a scratch folder $work removed at the end,
# the program started in the background as $pid and stopped at the end, fail,
# and the environment that puts the program on the X server without sound.
# Set before sourcing: e2e_name (how each failure begins) and, when the log
# is not program.log, e2e_log. A script may define e2e_tidy for more to undo
# at the end, and set case_name to name the case a failure belongs to.
work=$(mktemp -d)
pid=""
e2e_log=${e2e_log:-program.log}
e2e_end() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  if declare -F e2e_tidy >/dev/null; then e2e_tidy; fi
  rm -rf "$work"
}
trap e2e_end EXIT

fail() {
  echo "$e2e_name${case_name:+ [$case_name]}: $*" >&2
  [ -f "$work/$e2e_log" ] && sed "s/^/${e2e_log%.log}: /" "$work/$e2e_log" >&2
  exit 1
}

# Waits up to 10 seconds for a file that a click or a key makes: until it
# exists and, given an extended pattern, holds a line that matches it. A busy
# machine may take its time; the file is never looked at just once.
wait_file() {
  local deadline=$((SECONDS + 10))
  until [ -f "$1" ] && { [ -z "${2:-}" ] || grep -Eq -- "$2" "$1"; }; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# The game copied into $work/prog with the small levels of the tests, and
# fresh settings in $work/config.
# usage: e2e_program_folder <orchardia program> <e2e set-up program>
e2e_program_folder() {
  mkdir -p "$work/prog" "$work/config"
  cp "$1" "$work/prog/orchardia"
  "$2" "$work/prog"
  export XDG_CONFIG_HOME="$work/config"
}
