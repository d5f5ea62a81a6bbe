#!/usr/bin/env bash
# The layer check fails, naming each one, on a copy of the sources where a lower folder includes
# a header of the window, a folder links a library of its own layer and a folder names a source
# file of a folder above it; the untouched copy passes.
#
# usage: check_sees_reaches.sh PYTHON CHECK_LAYERS SOURCE_ROOT
set -euo pipefail
python=$1 check=$2 root=$3
source "$(dirname "${BASH_SOURCE[0]}")/faulty_copy.sh"

make_passing_copy
printf '#include "Uinicio.h"\n' >>"$copy/game/Rules.cpp"
printf 'target_link_libraries(record PUBLIC photos)\n' >>"$copy/record/CMakeLists.txt"
printf 'target_sources(helpwindow PRIVATE ${PROJECT_SOURCE_DIR}/tools/HelpDrawing.cpp)\n' \
    >>"$copy/help/CMakeLists.txt"
expect_reported "the three reaches upwards" '^[^ ]+: [a-z]+ reaches ' \
    'game/Rules.cpp: game reaches ui (#include "Uinicio.h")' \
    'record/CMakeLists.txt: record reaches photos (links photos)' \
    'help/CMakeLists.txt: help reaches tools (${...}/tools)'
