#!/usr/bin/env bash
# Builds make_hint_table and writes game/HintTable.cpp again. Run it by hand after changing how
# the hint searches, and commit the table with the change.
#
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../build-tool.sh"
build_tool make_hint_table
"$build/tools/hint_table/make_hint_table" "$root/game/HintTable.cpp"
