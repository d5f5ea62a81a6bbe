#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release into build-bench/, runs every one of them and prints one
# Markdown table of the figures. Installs the Debian packages it needs when they are missing.
# Never part of the tests: it reports, it does not judge a build.
#
#   bash bench/run.sh                    # everything, as reported in bench/README.md
#   PAIRS=5 ITERATIONS=200 IDLE_SECONDS=3 bash bench/run.sh   # a quicker look
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"
pairs=${PAIRS:-20}
warmup=${WARMUP:-2}
iterations=${ITERATIONS:-1000}
photo_iterations=${PHOTO_ITERATIONS:-300}
idle_seconds=${IDLE_SECONDS:-10}
hint_rounds=${HINT_ROUNDS:-3}

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev qt6-svg-dev
    fonts-wine fonts-dejavu-core
    xvfb xauth xdotool x11-utils
    libxcb1-dev libxcb-damage0-dev
    strace dbus-daemon
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2
fi

# A desktop session has a session bus, which every Qt window asks for at its first show (the
# accessibility bridge). Without one, libdbus may start a bus of its own at every start-up
# (dbus-launch), tens of milliseconds that no player pays: measure inside a private session bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

echo "Building the benchmarks (Release) in $build ..." >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target benchmarks >/dev/null

# Everything measured from here on (the X server included) runs ahead of other work on the
# machine when we may raise our priority; figures are then far less at the mercy of a build
# running beside them. Without the right, they are simply noisier.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
renice -n -10 -p $$ >/dev/null 2>&1 || echo "(could not raise the priority: figures will be noisier)" >&2
priority=$(ps -o ni= -p $$ | tr -d ' ')

work=$(mktemp -d /tmp/cromadix-bench.XXXXXX)
results="$build/bench-results/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$results" "$work/app"
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Copies of the programs in a folder of their own: the game creates "fotos" beside itself.
cp "$build/cromadix" "$build/bench/floor_window" "$build/bench/floor_text_window" \
    "$build/bench/startup_phases" "$work/app/"

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
rows="$work/rows"
: >"$rows"

echo "Start-up and memory under Xvfb ($pairs rounds after $warmup warm-up rounds) ..." >&2
"$build/bench/startup_probe" --pairs "$pairs" --warmup "$warmup" --settle-ms 1000 \
    "$work/app/cromadix" "$work/app/floor_window" "$work/app/floor_text_window" \
    >>"$rows" 2>"$results/startup.log"
"$work/app/startup_phases" --runs 15 >>"$rows" 2>"$results/startup-phases.log"

echo "Actions, photo, memory over ten games, idle cost and hints, offscreen ..." >&2
(
    export QT_QPA_PLATFORM=offscreen
    unset DISPLAY
    "$build/bench/bench_actions" --iterations "$iterations" >>"$rows" 2>"$results/actions.log"
    "$build/bench/bench_photo" --iterations "$photo_iterations" >>"$rows" 2>"$results/photo.log"
    "$build/bench/bench_games" --games 10 >>"$rows" 2>"$results/games.log"
    "$build/bench/bench_idle" --seconds "$idle_seconds" >>"$rows" 2>"$results/idle.log"
    "$build/bench/bench_hint" --rounds "$hint_rounds" >>"$rows" 2>"$results/hint.log"
    "$build/bench/bench_keep" --iterations "$iterations" >>"$rows" 2>"$results/keep.log"
)

# The real game under Xvfb, left alone: processor time (schedstat, ns) and voluntary context
# switches of each of its threads over one window, then its system calls under strace over a
# second one (strace slows what it watches, so it has a window of its own).
snapshot() { # pid -> lines "tid cpu_ns voluntary_switches"
    local t
    for t in /proc/"$1"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)" \
            "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null || echo 0)"
    done
}
# Sums the growth of both figures over the threads that lived through the whole window.
growth() { awk 'NR == FNR {cpu[$1] = $2; sw[$1] = $3; next}
                ($1 in cpu) {c += $2 - cpu[$1]; s += $3 - sw[$1]}
                END {printf "%.1f %d\n", c / 1e6, s}' "$1" "$2"; }
# Wake-ups seen by strace: bursts of system calls more than 100 ms apart; and the main thread's
# polls that ended by their timeout, which is a timer firing.
strace_summary() {
    awk -v main="$2" '
        # Attaching interrupts every sleeping call; its end still counts when it is a timeout.
        /restart_syscall/ {
            if ($1 == main && $0 ~ /= 0$/) timeouts++
            next
        }
        {
            split($2, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3]
            if (!seen || s - last > 0.1) bursts++
            seen = 1; last = s; calls++
            if ($1 == main && $0 ~ /poll/ && $0 ~ /= 0 \(Timeout\)/) timeouts++
        }
        END { printf "%d %d %d\n", bursts + 0, timeouts + 0, calls + 0 }' "$1"
}
idle_phase() { # name goal_per_second
    local name=$1 goal=$2
    snapshot "$game_pid" >"$work/before"
    sleep "$idle_seconds"
    snapshot "$game_pid" >"$work/after"
    local cpu_ms ctx
    read -r cpu_ms ctx < <(growth "$work/before" "$work/after")
    timeout "$idle_seconds" strace -f -tt -p "$game_pid" -o "$results/strace-$goal.txt" 2>/dev/null || true
    read -r bursts timeouts calls < <(strace_summary "$results/strace-$goal.txt" "$game_pid")
    local status="MISSED"
    if [ "$goal" = 0 ] && [ "$bursts" -eq 0 ]; then status="met"; fi
    if [ "$goal" = 1 ] && awk -v b="$bursts" -v s="$idle_seconds" 'BEGIN {exit !(b >= s - 1 && b <= s + 1)}'; then status="met"; fi
    local section="Idle, real game under Xvfb (${idle_seconds} s each)"
    echo "ROW|$section|$name: wake-ups per second (strace: bursts of system calls)|$(awk -v b="$bursts" -v s="$idle_seconds" 'BEGIN {printf "%.2f /s", b / s}')|||timer expiries $(awk -v b="$timeouts" -v s="$idle_seconds" 'BEGIN {printf "%.2f /s", b / s}'), $calls system calls; $ctx context switches of its threads||$goal /s|$status" >>"$rows"
    echo "ROW|$section|$name: CPU time (all threads, schedstat)|$cpu_ms ms|||$(awk -v c="$cpu_ms" -v s="$idle_seconds" 'BEGIN {printf "%.3f %% of one core", c / (s * 10)}')|||(information)" >>"$rows"
}

echo "Idle cost of the real game under Xvfb ..." >&2
(cd "$work/app" && exec ./cromadix >"$results/game-idle.log" 2>&1) &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Cromadix$' | head -n1)
sleep 1
idle_phase "clock stopped (just started)" 0

# Fill row 1 from the palette and press "Comprobar": the clock starts. The points are the
# window's designed layout, printed from src/window/ui/controls/Layout.h: palette pegs, the holes of row 1, the button.
eval "$(xdotool getwindowgeometry --shell "$window")"
eval "$("$build/bench/layout_points")"
for p in "${!hole_x[@]}"; do
    px=$((X + palette_x[p])); py=$((Y + palette_y))
    hx=$((X + hole_x[p])); hy=$((Y + hole_y))
    xdotool mousemove --sync "$px" "$py" mousedown 1 mousemove --sync $((px + 4)) $((py - 4)) \
        mousemove --sync "$hx" "$hy" mouseup 1
done
sleep 0.2
xdotool mousemove --sync $((X + check_x)) $((Y + check_y)) click 1
xdotool mousemove 1 1
sleep 1
idle_phase "clock running" 1
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

# The table.
{
    echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n1)," \
        "$(free -g | awk '/^Mem:/ {print $2}') GiB memory; Debian $(cat /etc/debian_version)," \
        "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null | cut -d+ -f1)," \
        "Release build; run at nice $priority; load average before: $load_before, after:" \
        "$(cut -d' ' -f1-3 /proc/loadavg)."
    echo
    echo "| Section | Measure | Median | Spread (p25–p75) | p99 / max | Compared with | Ratio | Goal | Status |"
    echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- |"
    awk -F'|' '$1 == "ROW" {
        section = ($2 == last) ? "" : $2; last = $2
        printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", section, $3, $4, $5, $6, $7, $8, $9, $10
    }' "$rows"
} | tee "$results/table.md"
cp "$rows" "$results/rows.txt"
echo >&2
echo "Details of every run: $results" >&2
