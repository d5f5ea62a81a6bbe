# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that write checked-in files: builds one tool of the project and sets
# $root (the repository) and $build (CROMADIX_BUILD, by default build/ at the top of it),
# configuring that folder first when it is new.
# usage: build_tool TARGET
build_tool() {
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build=${CROMADIX_BUILD:-$root/build}
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" >/dev/null
    fi
    cmake --build "$build" --target "$1" -j"$(nproc)"
}
