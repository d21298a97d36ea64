#!/usr/bin/env bash
# Builds the Debian package from a built tree with cpack and checks it: its
# control data (name, version, section, and dependencies that hold SDL 2, its
# mixer, Qt 6 and a General MIDI soundfont), its files (the program in
# /usr/games, the data in /usr/share/orchardia, the desktop entry, the icons,
# the metainfo, the copyright), and lintian finds no error in it. A missing
# tool fails the test; it never passes.
# usage: package_test.sh <build folder> <version>
set -euo pipefail

build=$1
version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian file; do
  command -v "$tool" >/dev/null || { echo "not installed: $tool (run scripts/install-deps.sh)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
deb="$work/orchardia_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") was made: $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orchardia ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
[ "$(field Section)" = games ] || fail "the package's section is $(field Section)"
depends=$(field Depends)
for needed in 'libsdl2-2\.0-0 (>= ' 'libsdl2-mixer-2\.0-0 (>= ' 'libqt6widgets6 (>= ' 'libc6 (>= ' \
  'timgm6mb-soundfont | fluid-soundfont-gm'; do
  echo "$depends" | grep -q "$needed" || fail "Depends lacks ${needed//\\/}: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for path in ./usr/games/orchardia ./usr/games/orchardia-editor ./usr/games/orch-record-solution ./usr/share/orchardia/gfx/Player1.bmp ./usr/share/orchardia/levels/1.Orl \
  ./usr/share/orchardia/sound/click.wav ./usr/share/orchardia/midi/tune1.mid \
  ./usr/share/applications/org.orchardia.Orchardia.desktop ./usr/share/metainfo/org.orchardia.Orchardia.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/orchardia.png ./usr/share/icons/hicolor/128x128/apps/orchardia.png \
  ./usr/share/icons/hicolor/256x256/apps/orchardia.png ./usr/share/man/man6/orchardia.6.gz ./usr/share/man/man6/orchardia-editor.6.gz \
  ./usr/share/man/man6/orch-record-solution.6.gz \
  ./usr/share/doc/orchardia/copyright ./usr/share/doc/orchardia/changelog.gz; do
  grep -qxF "$path" "$work/files" || fail "the package has no $path"
done

# lintian's verdict is its exit code; what it says is shown (less its
# warning about running as root).
code=0
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || code=$?
grep -v "running with root privileges" "$work/lintian" || true
[ "$code" -eq 0 ] || fail "lintian reports errors"

# The programs are hardened as Debian's own: fortified calls, full read-only
# relocations. lintian names what is missing at any level, info included.
lintian --display-level ">=pedantic" --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro \
  "$deb" >"$work/hardening" 2>&1 || true
if grep -E "hardening-no-(bindnow|fortify-functions|relro)" "$work/hardening" >&2; then
  fail "the programs lack the distribution's hardening"
fi
echo "package: $(basename "$deb") holds the game; Depends: $depends"
