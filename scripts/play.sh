#!/usr/bin/env bash
# Installs what Orchardia needs, builds it and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/orchardia
