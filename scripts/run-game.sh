#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to the game,
# e.g. `scripts/run-game.sh --headless --seconds 5 --log` where no display exists.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
exec build/default/app/casefile "$@"
