#!/usr/bin/env bash
# The layer check fails, naming each one, on a copy of the sources where a lower folder includes
# a header of the window, a folder links a library of its own layer and a folder names a source
# file of a folder above it; the untouched copy passes.
#
# usage: check_sees_reaches.sh PYTHON CHECK_LAYERS SOURCE_ROOT
set -euo pipefail
python=$1 check=$2 root=$3

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
for entry in "$root"/*; do
    case "$(basename "$entry")" in build | build-*) continue ;; esac
    cp -r "$entry" "$copy/"
done

if ! "$python" "$check" "$copy" >/dev/null 2>"$copy/errors"; then
    echo "the check failed the untouched copy:" >&2
    cat "$copy/errors" >&2
    exit 1
fi

printf '#include "Uinicio.h"\n' >>"$copy/game/Rules.cpp"
printf 'target_link_libraries(record PUBLIC photos)\n' >>"$copy/record/CMakeLists.txt"
printf 'target_sources(helpwindow PRIVATE ${PROJECT_SOURCE_DIR}/tools/HelpDrawing.cpp)\n' \
    >>"$copy/help/CMakeLists.txt"
if "$python" "$check" "$copy" 2>"$copy/errors"; then
    echo "the check passed a copy that reaches upwards" >&2
    exit 1
fi
status=0
for expected in 'game/Rules.cpp: game reaches ui (#include "Uinicio.h")' \
    'record/CMakeLists.txt: record reaches photos (links photos)' \
    'help/CMakeLists.txt: help reaches tools (${...}/tools)'; do
    if ! grep -qxF -- "$expected" "$copy/errors"; then
        echo "missing from the check's report: $expected" >&2
        status=1
    fi
done
if [ "$(grep -cE '^[^ ]+: [a-z]+ reaches ' "$copy/errors")" -ne 3 ]; then
    echo "the check reported more than the three reaches:" >&2
    status=1
fi
[ "$status" -eq 0 ] || cat "$copy/errors" >&2
exit "$status"
