#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the hint's table again into a folder of its own and compares it, byte for byte, with the
# one checked in. Run by CTest with the program the build made.
#
# usage: tools/hint_table/check-hint-table.sh MAKE_HINT_TABLE CHECKED_IN_TABLE
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: check-hint-table.sh MAKE_HINT_TABLE CHECKED_IN_TABLE" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" "$work/HintTable.cpp"
if ! cmp -s "$work/HintTable.cpp" "$2"; then
    diff -u "$2" "$work/HintTable.cpp" >&2 || true
    echo "The hint's table differs from what make_hint_table writes: write it again" \
        "(tools/hint_table/make-hint-table.sh) and check it in." >&2
    exit 1
fi
echo "the hint's table written again, as checked in"
