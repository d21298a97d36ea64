#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators (with
# no network: the screenshot addresses are placeholders), and the metainfo
# names this release. A missing validator fails the test; it never passes.
# usage: desktop_files_test.sh <folder of the desktop files> <version>
set -euo pipefail

dir=$1
version=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "not installed: $tool (run scripts/install-deps.sh)" >&2; exit 1; }
done

entry="$dir/org.orchardia.Orchardia.desktop"
metainfo="$dir/org.orchardia.Orchardia.metainfo.xml"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || { echo "the metainfo has no release $version" >&2; exit 1; }
grep -q '^Icon=orchardia$' "$entry" || { echo "the desktop entry does not name the installed icon" >&2; exit 1; }
echo "desktop files: the entry and the metainfo are valid"
