#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture generator and redraws every picture under src/core/resources/. Run it by hand after
# changing make_pictures.cpp, look at the sheet, and commit the pictures with the change.
#
# usage: tools/make-pictures.sh [--sheet FILE]
#   CROMADIX_BUILD  build folder to use (default: build/ at the top of the repository)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-tool.sh"
build_tool make_pictures
# The generator only draws off screen; it never needs a display.
QT_QPA_PLATFORM=offscreen "$build/tools/make_pictures" "$root/src/core/resources" "$@"
