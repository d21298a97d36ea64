#!/usr/bin/env bash
# Installs what Orchardia needs, builds the game and starts it. Options are
# passed on to the game (scripts/play.sh --window plays in a window).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/orchardia "$@"
