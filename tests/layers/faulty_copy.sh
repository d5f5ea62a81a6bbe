# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that show a source check sees what it is for. They set python, check and
# root, then call these in turn.

# A copy of the sources in $copy, without build folders, removed on exit; the check must pass it
# untouched.
make_passing_copy() {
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
}

# After the faults are made: the check fails the copy, reports each expected line, and reports
# exactly as many lines matching PATTERN as there are expected lines.
# usage: expect_reported WHAT PATTERN EXPECTED...
expect_reported() {
    local what=$1 pattern=$2
    shift 2
    if "$python" "$check" "$copy" 2>"$copy/errors"; then
        echo "the check passed a copy with $what" >&2
        exit 1
    fi
    local status=0 expected
    for expected in "$@"; do
        if ! grep -qxF -- "$expected" "$copy/errors"; then
            echo "missing from the check's report: $expected" >&2
            status=1
        fi
    done
    if [ "$(grep -cE -- "$pattern" "$copy/errors")" -ne "$#" ]; then
        echo "the check reported more than $what:" >&2
        status=1
    fi
    [ "$status" -eq 0 ] || cat "$copy/errors" >&2
    exit "$status"
}
