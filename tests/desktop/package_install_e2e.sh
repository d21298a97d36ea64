#!/usr/bin/env bash
# Makes the Debian package from a built tree with cpack, installs it and
# plays the installed game under an X server (run it through xvfb-run): it
# tells its version, its launcher comes up, a new game starts on the
# installed level 1, Escape leaves it and Quit ends the program with status 0.
#
# Where the machine allows it (root, and mounts in a namespace of their own),
# dpkg installs the package for real, its dependencies checked against this
# system, into a copy-on-write view of the system that only the game sees,
# and the game runs there. Elsewhere (an ordinary user, a container without
# mounts) the package is unpacked with dpkg-deb and the game runs from the
# unpacked tree. The first line of the output says which.
# usage: package_install_e2e.sh <build folder> <version>
set -euo pipefail

build=$1
version=$2
e2e_name="package install e2e"
e2e_tidy() { xdotool keyup Escape 2>/dev/null || true; }
source "$(dirname "$0")/../support/e2e_frame.sh"
for tool in cpack dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || fail "not installed: $tool (run scripts/install-deps.sh)"
done

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
deb="$work/package/orchardia_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") was made: $(ls "$work/package")"
chmod 755 "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# Run as root in a mount namespace of its own: a view of / whose changes go
# to a scratch tmpfs, with the live /dev, /proc, /sys and /tmp (the X
# server's socket, this test's files) inside it; the package installed there
# by dpkg, the installed game's version noted, then the given command run in
# it. Exits 97 when the view cannot be made, 98 when dpkg fails.
cat >"$work/installed.sh" <<'SCRIPT'
set -u
deb=$1 out=$2
shift 2
view="$out/view"
mkdir -p "$view"
mount -t tmpfs tmpfs "$view" 2>/dev/null || exit 97
mkdir "$view/upper" "$view/work" "$view/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$view/upper,workdir=$view/work" "$view/root" 2>/dev/null || exit 97
for dir in dev proc sys; do mount --rbind "/$dir" "$view/root/$dir" || exit 97; done
mount --bind /tmp "$view/root/tmp" || exit 97
chroot "$view/root" dpkg -i --no-triggers "$deb" >"$out/dpkg.log" 2>&1 || exit 98
chroot "$view/root" dpkg-query -W -f '${Status} ${Version}' orchardia >"$out/status" 2>&1
chroot "$view/root" /usr/games/orchardia --version >"$out/version" 2>&1
exec chroot "$view/root" "$@"
SCRIPT

installed=0
if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null &&
  unshare -m --propagation private sh -c 'mount -t tmpfs tmpfs "$1"' sh "$work/package" 2>/dev/null; then
  installed=1
  echo "package install e2e: dpkg installs the package into a view of this system"
else
  echo "package install e2e: no mounts here; the package is unpacked with dpkg-deb"
  dpkg-deb -x "$deb" "$work/unpacked"
  "$work/unpacked/usr/games/orchardia" --version >"$work/version" 2>&1 || true
fi

# The installed game, in the background as $pid.
if [ "$installed" -eq 1 ]; then
  unshare -m --propagation private sh "$work/installed.sh" "$deb" "$work" /usr/games/orchardia >"$work/program.log" 2>&1 &
else
  "$work/unpacked/usr/games/orchardia" >"$work/program.log" 2>&1 &
fi
pid=$!

source "$(dirname "$0")/../../tools/x11_drive.sh"
launcher=$(wait_window "^Orchardia Launcher$") || {
  if [ "$installed" -eq 1 ] && ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -ne 98 ] || fail "dpkg could not install the package: $(cat "$work/dpkg.log")"
    [ "$status" -ne 97 ] || fail "the view of the system could not be made"
  fi
  fail "the installed game's launcher never came up"
}
if [ "$installed" -eq 1 ]; then
  grep -q "^Setting up orchardia ($version)" "$work/dpkg.log" || fail "dpkg did not set the package up: $(cat "$work/dpkg.log")"
  [ "$(cat "$work/status")" = "install ok installed $version" ] || fail "dpkg says of the package: $(cat "$work/status")"
fi
[ "$(cat "$work/version")" = "Orchardia $version" ] || fail "the installed game's --version says $(cat "$work/version")"
sleep 1
new_game "Installed"
wait_game >/dev/null || fail "the game window never came up on the installed level 1"
sleep 1
leave_game || fail "Escape did not end the game"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the game"
quit_program "$pid" || fail "Quit did not end the installed game cleanly"
pid=""
echo "package install e2e: the installed game $version played a game and quit"
