#!/usr/bin/env bash
# Installs the game into a scratch DESTDIR with prefix /usr, makes the tree
# read-only and runs the installed program from it under an X server (run it
# through xvfb-run), as a player with a home folder of their own: it answers
# its command line without a display, finds its data in share/orchardia,
# starts a game on the installed levels, and saves a profile into
# ~/.local/share/Orchardia/profiles with the exact bytes of the format. Then
# the same with the program and its data side by side in one read-only
# folder, as a build folder lays them out: it too saves into the player's
# folder.
#
# Run by root (as CI is), the program runs as the unprivileged user "nobody"
# (setpriv), since root writes into a read-only tree whatever its bits say;
# anyone else runs it as themselves.
# usage: installed_e2e.sh <build folder> <version>
set -euo pipefail

build=$1
version=$2
e2e_name="installed e2e"
e2e_tidy() { chmod -R u+w "$work" 2>/dev/null || true; }
source "$(dirname "$0")/../support/e2e_frame.sh"

# --- the install ---
chmod 755 "$work"
DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install failed"
}
tree="$work/dest/usr"
program="$tree/bin/orchardia"
for path in bin/orchardia bin/orchardia-editor bin/orch-record-solution share/orchardia/gfx/Player1.bmp share/orchardia/sound/click.wav \
  share/orchardia/midi/tune1.mid share/orchardia/levels/1.Orl share/orchardia/scripts \
  share/applications/org.orchardia.Orchardia.desktop share/metainfo/org.orchardia.Orchardia.metainfo.xml \
  share/icons/hicolor/48x48/apps/orchardia.png share/icons/hicolor/128x128/apps/orchardia.png \
  share/icons/hicolor/256x256/apps/orchardia.png share/man/man6/orchardia.6.gz \
  share/man/man6/orchardia-editor.6.gz share/man/man6/orch-record-solution.6.gz; do
  [ -e "$tree/$path" ] || fail "the install has no $path"
done
[ ! -e "$tree/share/orchardia/profiles" ] || fail "the install ships a profiles folder"
for size in 48 128 256; do
  [ "$(file -b "$tree/share/icons/hicolor/${size}x${size}/apps/orchardia.png" | sed -n 's/^PNG image data, \([0-9]* x [0-9]*\),.*/\1/p')" = "$size x $size" ] ||
    fail "the ${size}-pixel icon is $(file -b "$tree/share/icons/hicolor/${size}x${size}/apps/orchardia.png")"
done

# --- the command line, with no display at all ---
[ "$(env -u DISPLAY "$program" --version)" = "Orchardia $version" ] || fail "--version says $("$program" --version)"
env -u DISPLAY "$program" --help | grep -q -- "--window" || fail "--help does not name --window"
code=0
env -u DISPLAY "$program" --no-such-option >"$work/out" 2>"$work/err" || code=$?
[ "$code" -eq 2 ] || fail "an unknown option ended with $code, not 2"
grep -q "Unknown option 'no-such-option'" "$work/err" || fail "an unknown option is not named: $(cat "$work/err")"
grep -q "Usage:" "$work/err" || fail "an unknown option shows no usage"
editor_version=$(env -u DISPLAY "$tree/bin/orchardia-editor" --version)
[ "$editor_version" = "Orchardia level editor $version" ] || fail "the editor's --version says $editor_version"
env -u DISPLAY "$tree/bin/orch-record-solution" --help | grep -q -- "--level-file" || fail "the recorder's --help does not name --level-file"

# --- the player ---
# A second, unpacked copy: the program with its data beside it, as a build
# folder has them, read-only as well; its profiles go to the player's folder
# because it may not write its own.
unpacked="$work/unpacked"
mkdir -p "$unpacked"
cp "$program" "$unpacked/orchardia"
cp -r "$tree/share/orchardia/." "$unpacked/"
chmod -R a-w "$work/dest" "$unpacked"

as_player=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv is not installed (util-linux)"
  player=65534
  as_player=(setpriv --reuid="$player" --regid="$player" --clear-groups --)
  "${as_player[@]}" test -x "$program" || fail "the player cannot reach $program (is TMPDIR private?)"
  "${as_player[@]}" test -w "$unpacked" && fail "the player may write the read-only copy"
  # The player's own copy of the X server's key.
  cp "${XAUTHORITY:?xvfb-run sets XAUTHORITY}" "$work/xauthority"
  chown "$player" "$work/xauthority"
  export XAUTHORITY="$work/xauthority"
fi
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR SDL_VIDEODRIVER

here=$(dirname "$0")
source "$here/../../tools/x11_drive.sh"
source "$here/game_drive.sh"

# Plays the program ($1) as a player whose home folder is $HOME: a new game
# on the default level folder (level 1 of the installed levels), left at
# once, then saved as a new profile ($2) that must appear as the file $3,
# and quit.
play_and_save() {
  rm -f "$work/program.log"
  mkdir -p "$HOME"
  [ -z "${player:-}" ] || chown -R "$player:$player" "$HOME"
  "${as_player[@]}" "$1" >"$work/program.log" 2>&1 &
  pid=$!
  launcher=$(wait_window "^Orchardia Launcher$") || fail "$1: the launcher never came up"
  sleep 1
  new_game "E2E Player"
  wait_game >/dev/null || fail "$1: the game window never came up on level 1"
  sleep 1
  leave_game || fail "$1: Escape did not end the game"
  kill -0 "$pid" 2>/dev/null || fail "$1: the program ended with the game"
  save_new_profile "$2"
  wait_file "$3" || fail "$1: no profile was saved as $3"
  quit_program "$pid" || fail "$1: Quit did not end the program cleanly"
  pid=""
}

export HOME="$work/home"
play_and_save "$program" "Runner" "$HOME/.local/share/Orchardia/profiles/Runner.SAV"
check_profile "$HOME/.local/share/Orchardia/profiles/Runner.SAV" "$version" "E2E Player" 1 0 100 ||
  fail "the installed game's profile is not in the player's folder with the bytes of the format"

export HOME="$work/home-unpacked"
play_and_save "$unpacked/orchardia" "Walker" "$HOME/.local/share/Orchardia/profiles/Walker.SAV"
check_profile "$HOME/.local/share/Orchardia/profiles/Walker.SAV" "$version" "E2E Player" 1 0 100 ||
  fail "the read-only copy's profile is not in the player's folder with the bytes of the format"

echo "installed e2e: installed and unpacked read-only, played, profiles saved in the player's folder"
