#!/usr/bin/env bash
# Builds make_hint_table and writes game/HintTable.cpp again. Run it by hand after changing how
# the hint searches, and commit the table with the change.
#
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${CROMADIX_BUILD:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target make_hint_table -j"$(nproc)"
"$build/tools/hint_table/make_hint_table" "$root/game/HintTable.cpp"
