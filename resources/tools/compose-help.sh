#!/usr/bin/env bash
# Builds the help picture's composer and rewrites resources/help/ayuda.png from the main window.
# Run it by hand after the window's look changes, look at the picture, and check it in.
#
# usage: resources/tools/compose-help.sh [--grab FILE]
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${CROMADIX_BUILD:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target compose_help -j"$(nproc)"
mkdir -p "$root/resources/help"
# Offscreen, in Spanish so the clock reads as the game shows it, and with no player settings, so
# that a player's own choices (the colour symbols) never reach the picture.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
QT_QPA_PLATFORM=offscreen LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 XDG_CONFIG_HOME="$config" \
    "$build/resources/compose_help" "$root/resources/help/ayuda.png" "$@"
