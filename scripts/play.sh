#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"
if [ ! -x "$root/build/ui/cromadix" ]; then
    echo "The rules are built and tested; the game window is not there yet."
    exit 0
fi
exec "$root/build/ui/cromadix"
