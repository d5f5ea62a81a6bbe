#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client of sway, the tiling compositor, on its headless backend with
# a 32 px bar and title bars, on outputs of 1366x768, 1280x720 and 1920x1080 at scale 2. sway gives
# the window a tile less tall than the window as designed: the game takes the size it is given,
# never larger than its board, which it then scrolls (read from the protocol log, WAYLAND_DEBUG);
# every part of its tile lies within the output less the bar (read from sway's own tree); a game
# is won by the keyboard alone (hint and check, typed through a virtual keyboard by wtype) and
# kept in the record; and a close request ends the game with status 0. sway refuses to run as
# root: as root it runs as nobody.
# usage: sway.sh PROGRAM
set -uo pipefail
program=$1
for tool in sway swaymsg wtype python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/setup.sh installs it)" >&2
        exit 1
    fi
done
source "$(dirname "${BASH_SOURCE[0]}")/compositor_run.sh"
# nobody reaches the game and its runtime folder through the work folder.
chmod 755 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

bar=32
# sway on the headless backend, one output of the size given (device pixels) and scale.
start_sway() {
    local width=$1 height=$2 scale=$3
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null
        wait "$compositor" 2>/dev/null
    fi
    rm -f "$runtime"/wayland-* "$runtime"/sway-ipc.*
    cat >"$work/config" <<EOF
output HEADLESS-1 resolution ${width}x${height} position 0 0 scale $scale
default_border normal
bar {
    position top
    height $bar
    status_command true
}
EOF
    chmod 644 "$work/config"
    "${as_user[@]}" env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/config" >"$work/sway.log" 2>&1 &
    compositor=$!
    for _ in $(seq 100); do
        [ -S "$runtime/wayland-1" ] && ls "$runtime"/sway-ipc.* >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAIL: sway did not start" >&2
    cat "$work/sway.log" >&2
    exit 1
}

# A client of that sway, with a runtime folder of its own (sway's may be another user's).
mkdir -m 700 "$work/client-runtime"
on_sway() {
    env -u DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORMTHEME XDG_RUNTIME_DIR="$work/client-runtime" \
        WAYLAND_DISPLAY="$runtime/wayland-1" SWAYSOCK="$(ls "$runtime"/sway-ipc.*)" "$@"
}

# The output, the bar and the game's tile, as "name x y width height" lines, from sway's tree.
tree() {
    on_sway swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node["type"] == "output" and not node["name"].startswith("__"):
        r = node["rect"]
        print("output", r["x"], r["y"], r["width"], r["height"])
    if node.get("pid"):
        r, w = node["rect"], node["window_rect"]
        print("tile", r["x"], r["y"], r["width"], r["height"])
        print("window", r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

mkdir -p "$work/game"
cp "$program" "$work/game/cromadix"
own_output() { grep -v '^\[ *[0-9]*\.[0-9]*\]' "$1"; }

for output in "1366 768 1" "1280 720 1" "1920 1080 2"; do
    read -r width height scale <<<"$output"
    name="${width}x${height} at $scale"
    start_sway "$width" "$height" "$scale"
    home=$work/home-$width-$scale
    log=$work/game-$width-$scale.log
    mkdir -p "$home"
    on_sway QT_QPA_PLATFORM=wayland HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" WAYLAND_DEBUG=1 "$work/game/cromadix" >"$log" 2>&1 &
    game=$!
    # Mapped in its tile: the size sway configures acknowledged and drawn.
    seen=
    for _ in $(seq 200); do
        seen=$(tree)
        grep -q '^window' <<<"$seen" && [ "$(grep -c -- '-> xdg_surface@[0-9]*\.ack_configure(' "$log")" -ge 2 ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    seen=$(tree)
    read -r _ ox oy ow oh < <(grep '^output' <<<"$seen")
    read -r _ tx ty tw th < <(grep '^tile' <<<"$seen")
    read -r _ wx wy ww wh < <(grep '^window' <<<"$seen")
    read -r _ _ gw gh < <(sed -n 's/.*-> xdg_surface@[0-9]*\.set_window_geometry(\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' "$log" | tail -1)
    if [ -z "${wh:-}" ] || [ -z "${gh:-}" ]; then
        fail "$name: the game's window never showed ($(tr '\n' ' ' <<<"$seen"))"
    else
        echo "$name: output ${ow}x${oh}, tile ${tw}x${th}+${tx}+${ty}, window ${ww}x${wh}, the game's surface ${gw}x${gh}"
        [ "$ty" -ge $((oy + bar)) ] && [ $((ty + th)) -le $((oy + oh)) ] &&
            [ "$tx" -ge "$ox" ] && [ $((tx + tw)) -le $((ox + ow)) ] ||
            fail "$name: the tile ${tw}x${th}+${tx}+${ty} is not within the output less the bar"
        [ "$gw" -le "$ww" ] && [ "$gh" -le "$wh" ] ||
            fail "$name: the game's surface ${gw}x${gh} is larger than its window ${ww}x${wh}: cut off"
        # The board is laid out at its designed size: a window stretched or squeezed to its tile
        # would hide its bottom. It asks for no more than the board (and scroll bars), and a tile
        # smaller than that shows the board scrolled.
        read -r mw mh < <(sed -n 's/.*-> xdg_toplevel@[0-9]*\.set_max_size(\([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$log" | tail -1)
        [ "${mw:-0}" -gt 0 ] && [ "${mh:-0}" -gt 0 ] && [ "$gw" -le "$mw" ] && [ "$gh" -le "$mh" ] ||
            fail "$name: the game's surface ${gw}x${gh} is not bounded by the board's size (largest asked: ${mw:-none}x${mh:-none})"
    fi

    # Won by the keys alone: "P" fills the row with a hint, "Return" checks it (and, once won,
    # closes the box). One virtual keyboard for the whole game: the seat has no other.
    keys=(-s 500)
    for _ in $(seq 9); do keys+=(-k p -s 500 -k Return -s 800); done
    on_sway wtype "${keys[@]}" || fail "$name: wtype failed"
    record=$home/data/Cromadix/Cromadix/record.json
    won=$(python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); print(sum(r["winsByRow"].values()))' "$record" 2>/dev/null)
    [ "${won:-0}" = 1 ] || fail "$name: no game won by the keys (record: $(cat "$record" 2>/dev/null))"

    # Closed as by its title bar's close button: the game ends with status 0.
    on_sway swaymsg '[app_id="io.github.cromadix.Cromadix"] kill' >/dev/null
    for _ in $(seq 100); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game" 2>/dev/null; then
        fail "$name: the game still runs 10 s after it was asked to close"
        kill "$game" 2>/dev/null
        wait "$game" 2>/dev/null
    else
        wait "$game"
        code=$?
        [ "$code" = 0 ] || fail "$name: the game ended with status $code"
    fi
    game=
    # Qt's complaint about the leave that comes as wtype's keyboard goes is sway's, not the game's.
    said=$(own_output "$log" | grep -v '^qt.qpa.wayland: Ignoring unexpected wl_keyboard.leave')
    [ -z "$said" ] || fail "$name: the game printed: $said"
done
exit $status
