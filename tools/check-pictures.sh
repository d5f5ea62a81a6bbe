#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture again into a folder of its own and compares it, byte for byte, with the one
# checked in; also fails on a checked-in picture that no tool draws. Run by CTest (label
# "pictures") with the programs the build made; by hand after make-pictures.sh or compose-help.sh
# it shows nothing is left to check in.
#
# usage: tools/check-pictures.sh MAKE_PICTURES COMPOSE_HELP [RESOURCES_DIR]
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: check-pictures.sh MAKE_PICTURES COMPOSE_HELP [RESOURCES_DIR]" >&2
    exit 2
fi
make_pictures=$1
compose_help=$2
resources=${3:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../resources" && pwd)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/drawn" "$work/home"
mkdir -m 700 "$work/runtime"
# Offscreen, with no settings or fonts of the user's own; the composer fixes the rest itself.
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/home" XDG_DATA_HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
"$make_pictures" "$work/drawn" >/dev/null
mkdir -p "$work/drawn/help"
"$compose_help" "$work/drawn/help/ayuda.png"
# And one per translation, named after its language.
translations=$(cd "$(dirname "${BASH_SOURCE[0]}")/../src/core/language/translations" && pwd)
for ts in "$translations"/cromadix_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#cromadix_}
    "$compose_help" --language "$language" "$work/drawn/help/ayuda_$language.png"
done

export LC_ALL=C # one order for the listings, whatever the locale
drawn=$(cd "$work/drawn" && find . -type f | sort)
shipped=$(cd "$resources" && find icon images cursors donation help -type f \
    \( -name '*.png' -o -name '*.gif' -o -name '*.svg' -o -name '*.argb' \) | sed 's|^|./|' | sort)

status=0
while IFS= read -r name; do
    if [ ! -f "$resources/$name" ]; then
        echo "drawn but not checked in: ${name#./}" >&2
        status=1
    elif ! cmp -s "$work/drawn/$name" "$resources/$name"; then
        echo "differs from the checked-in picture: ${name#./}" >&2
        status=1
    fi
done <<<"$drawn"
while IFS= read -r name; do
    if ! grep -qxF -- "$name" <<<"$drawn"; then
        echo "checked in but drawn by no tool: ${name#./}" >&2
        status=1
    fi
done <<<"$shipped"

if [ "$status" -ne 0 ]; then
    echo "Draw them again (tools/make-pictures.sh, tools/compose-help.sh)," \
        "look at them, and check them in." >&2
    exit 1
fi
echo "$(wc -l <<<"$drawn") pictures drawn again, all as checked in"
