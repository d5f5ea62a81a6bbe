# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wayland tests: a work folder with a private runtime folder, the compositor and
# the game ended with it whatever happens, and failures counted into $status.
work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
compositor=
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
