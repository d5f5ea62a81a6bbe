#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client, under weston's headless backend in a runtime folder of its
# own: it starts, maps its window and prints no warning. Then the end-of-game box, shown by
# wayland_box the way the game shows it, is a dialog of the main window: its xdg_toplevel is given
# the main window's as parent. Last, on outputs too small for the window as designed, the window
# with its title bar fits what weston's panel leaves. All read from the protocol log (WAYLAND_DEBUG).
# usage: wayland.sh PROGRAM WAYLAND_BOX
set -uo pipefail
program=$1
box_program=$2
source "$(dirname "${BASH_SOURCE[0]}")/compositor_run.sh"

# weston on its headless backend, with its desktop shell and that shell's 32 px panel, on the
# socket named first; the other arguments are weston's. Any compositor started before is ended.
socket=
start_weston() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null
        wait "$compositor" 2>/dev/null
    fi
    socket=$1
    shift
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --no-config \
        --idle-time=0 --log="$work/weston-$socket.log" "$@" >/dev/null 2>&1 &
    compositor=$!
    for _ in $(seq 100); do
        [ -S "$runtime/$socket" ] && break
        sleep 0.1
    done
    if [ ! -S "$runtime/$socket" ]; then
        echo "FAIL: weston did not start ($*)" >&2
        cat "$work/weston-$socket.log" >&2
        exit 1
    fi
}
start_weston wayland-1

# A client's environment: that compositor, no X server, a home of its own.
client() {
    env -u DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORMTHEME \
        XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
        WAYLAND_DEBUG=1 "$@"
}
mkdir -p "$work/home" "$work/game"
# A copy, as the other end-to-end runs play one: its photos folder goes beside it.
cp "$program" "$work/game/cromadix"

# The protocol log's own lines start with a time stamp in brackets; anything else is the
# program's output.
own_output() { grep -v '^\[ *[0-9]*\.[0-9]*\]' "$1"; }
# The new ids of the xdg_toplevels the client made, in order.
toplevels() { sed -n 's/.*-> xdg_surface@[0-9]*\.get_toplevel(new id xdg_toplevel@\([0-9]*\)).*/\1/p' "$1"; }

# 1. The game: mapped (its surface configured, acknowledged, and given a picture), no warning.
client "$work/game/cromadix" >"$work/game.out" 2>"$work/game.log" &
game=$!
mapped=
for _ in $(seq 200); do
    if grep -q -- '-> xdg_surface@[0-9]*\.ack_configure(' "$work/game.log" &&
        grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@' "$work/game.log"; then
        mapped=yes
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
[ -n "$mapped" ] || fail "the game never mapped its window"
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
# A moment for anything it would say after the first frame.
sleep 1
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
game=
[ "$(toplevels "$work/game.log" | wc -l)" -ge 1 ] || fail "the game made no toplevel window"
grep -q -- '-> xdg_toplevel@[0-9]*\.set_title("Cromadix")' "$work/game.log" ||
    fail "the window is not titled Cromadix"
said=$(own_output "$work/game.log"; cat "$work/game.out")
[ -z "$said" ] || fail "the game printed: $said"

# 2. The end-of-game box: its toplevel's parent is the main window's.
client "$box_program" >"$work/box.out" 2>"$work/box.log" || fail "wayland_box failed: $(own_output "$work/box.log")"
mapfile -t made < <(toplevels "$work/box.log")
if [ ${#made[@]} -lt 2 ]; then
    fail "the box made no window of its own (${#made[@]} toplevels)"
else
    grep -q -- "-> xdg_toplevel@${made[1]}\.set_parent(xdg_toplevel@${made[0]})" "$work/box.log" ||
        fail "the box (xdg_toplevel@${made[1]}) is not given the main window (@${made[0]}) as parent: $(grep -- '\.set_parent(' "$work/box.log")"
fi
said=$(own_output "$work/box.log"; cat "$work/box.out")
[ -z "$said" ] || fail "wayland_box printed: $said"

# 3. Outputs too small for the window as designed, the panel taking 32 px of them: the game, which
# cannot know the panel, leaves room for one, so its window with its title bar is never taller
# than what the panel leaves (weston then places it wholly there) nor wider than the output. Its
# size is the last window geometry it gave (xdg_surface.set_window_geometry), in the output's
# logical pixels.
panel=32
n=2
for output in "1366 768 1" "1280 720 1" "1920 1080 2"; do
    read -r width height scale <<<"$output"
    # weston takes the size in logical pixels, the scale dividing the mode's.
    start_weston "wayland-$n" --width=$((width / scale)) --height=$((height / scale)) --scale="$scale"
    n=$((n + 1))
    log=$work/game-$width-$scale.log
    client "$work/game/cromadix" >"$work/game.out" 2>"$log" &
    game=$!
    # Mapped, then given its size again once its title bar is known.
    for _ in $(seq 200); do
        [ "$(grep -c -- '-> xdg_surface@[0-9]*\.set_window_geometry(' "$log")" -ge 2 ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    kill "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    game=
    read -r _ _ w h < <(sed -n 's/.*-> xdg_surface@[0-9]*\.set_window_geometry(\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' "$log" | tail -1)
    room_w=$((width / scale))
    room_h=$((height / scale - panel))
    if [ -z "$h" ]; then
        fail "${width}x${height} at $scale: the game gave no window geometry"
    elif [ "$w" -gt "$room_w" ] || [ "$h" -gt "$room_h" ]; then
        fail "${width}x${height} at $scale: the window is ${w}x${h}, more than the ${room_w}x${room_h} the panel leaves"
    else
        echo "${width}x${height} at $scale: the window is ${w}x${h} in ${room_w}x${room_h}"
    fi
    said=$(own_output "$log"; cat "$work/game.out")
    [ -z "$said" ] || fail "${width}x${height} at $scale: the game printed: $said"
done
exit $status
