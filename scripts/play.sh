#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
setup_for=play
source "$root/scripts/setup.sh"
exec "$root/build/ui/cromadix"
