#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check fails, naming each one, on a copy of the sources where a lower folder includes
# a header of the window, a control includes a header of the keys' room, a folder links a library
# of its own layer and a folder names a source file of a folder above it; the untouched copy
# passes.
#
# usage: check_sees_reaches.sh PYTHON CHECK_LAYERS SOURCE_ROOT
set -euo pipefail
python=$1 check=$2 root=$3
source "$(dirname "${BASH_SOURCE[0]}")/faulty_copy.sh"

make_passing_copy
printf '#include "Uinicio.h"\n' >>"$copy/src/core/game/Rules.cpp"
printf '#include "BoardKeys.h"\n' >>"$copy/src/window/ui/controls/TPanel.cpp"
printf 'target_link_libraries(record PUBLIC photos)\n' >>"$copy/src/store/record/CMakeLists.txt"
printf 'target_sources(helpwindow PRIVATE ${PROJECT_SOURCE_DIR}/tools/HelpDrawing.cpp)\n' \
    >>"$copy/src/window/help/CMakeLists.txt"
expect_reported "the four reaches upwards" '^[^ ]+: [a-z_]+ reaches ' \
    'src/core/game/Rules.cpp: game reaches main_window (#include "Uinicio.h")' \
    'src/window/ui/controls/TPanel.cpp: controls reaches input (#include "BoardKeys.h")' \
    'src/store/record/CMakeLists.txt: record reaches photos (links photos)' \
    'src/window/help/CMakeLists.txt: help reaches tools (${...}/tools/HelpDrawing.cpp)'
