#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program asked for its usage or version, with and without a display, and started with
# no display at all: each answers on its own, in Spanish, and never reaches Qt's abort.
# usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# Runs the program with a clean graphical environment plus the given variables; the exit status
# lands in $code, its output in $out/stdout and $out/stderr.
run() {
    local -a variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$out" "${variables[@]}" \
        timeout 20 "$program" "$@" >"$out/stdout" 2>"$out/stderr"
    code=$?
}

# --help and --version, with no display and with a display that does not answer (so none is
# ever opened).
for display in "" "DISPLAY=:97"; do
    for option in --help -h; do
        run ${display:+"$display"} -- "$option"
        [ "$code" -eq 0 ] || fail "$option ($display) exits with $code"
        head -n 1 "$out/stdout" | grep -qx 'Uso: cromadix \[--help | --version\]' ||
            fail "$option ($display) prints: $(cat "$out/stdout")"
        grep -q 'abre la ventana del juego' "$out/stdout" || fail "$option: no description"
        [ ! -s "$out/stderr" ] || fail "$option ($display) writes to stderr: $(cat "$out/stderr")"
    done
    for option in --version -v; do
        run ${display:+"$display"} -- "$option"
        [ "$code" -eq 0 ] || fail "$option ($display) exits with $code"
        [ "$(cat "$out/stdout")" = "Cromadix $version" ] ||
            fail "$option ($display) prints: $(cat "$out/stdout")"
        [ ! -s "$out/stderr" ] || fail "$option ($display) writes to stderr: $(cat "$out/stderr")"
    done
done

# No display at all, by default and with X11 or Wayland asked for: one Spanish line, status 1.
for platform in "" QT_QPA_PLATFORM=xcb "QT_QPA_PLATFORM=wayland;xcb"; do
    run ${platform:+"$platform"} --
    [ "$code" -eq 1 ] || fail "no display ($platform): exit status $code, not 1"
    [ "$(wc -l <"$out/stderr")" -eq 1 ] &&
        grep -q '^Cromadix necesita una sesión gráfica' "$out/stderr" ||
        fail "no display ($platform): stderr says: $(cat "$out/stderr")"
    [ ! -s "$out/stdout" ] || fail "no display ($platform): stdout says: $(cat "$out/stdout")"
done

# A display named that does not answer: an X server that is not running, a Wayland socket that
# is not there. One Spanish line, status 1, never Qt's abort.
free=99
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
for variables in "DISPLAY=:$free" "DISPLAY=:$free QT_QPA_PLATFORM=xcb" \
    "WAYLAND_DISPLAY=nowhere" "WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=wayland"; do
    # shellcheck disable=SC2086 # one word a variable
    run $variables --
    [ "$code" -eq 1 ] || fail "$variables: exit status $code, not 1"
    [ "$(wc -l <"$out/stderr")" -eq 1 ] &&
        grep -q '^Cromadix necesita una sesión gráfica: la pantalla indicada' "$out/stderr" ||
        fail "$variables: stderr says: $(cat "$out/stderr")"
done
exit $status
