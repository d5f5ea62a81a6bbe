#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds make_hint_table and writes src/core/game/HintTable.cpp again. Run it by hand after changing how
# the hint searches, and commit the table with the change.
#
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../build-tool.sh"
build_tool make_hint_table
"$build/tools/hint_table/make_hint_table" "$root/src/core/game/HintTable.cpp"
