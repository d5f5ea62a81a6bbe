#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites tests/widgets/reference/*.png, the pictures of the window as designed, from the game
# as it stood at a commit (default HEAD): that commit's sources are built in a temporary folder
# with this tool laid over them, then put in each reference position offscreen. The pictures in
# the repository were drawn from d95e50a, the last commit before the colour symbols existed.
#
# With --language, the start window of that translation alone, as start_<language>.png, from a
# commit that has the translation (start_en.png was drawn from the commit that added English).
#
# usage: tests/widgets/tools/write-reference.sh [--language LANGUAGE] [COMMIT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
language=()
if [ "${1:-}" = --language ]; then
    language=("$2")
    shift 2
fi
commit=${1:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git -C "$root" archive "$commit" | tar -x -C "$work"
mkdir -p "$work/tests/widgets/tools"
cp "$root/tests/widgets/ReferencePositions.h" "$work/tests/widgets/"
cp "$root/tests/widgets/tools/write_reference.cpp" "$work/tests/widgets/tools/"
if ! grep -q write_reference "$work/tests/widgets/CMakeLists.txt"; then
    printf '%s\n' 'add_executable(write_reference tools/write_reference.cpp)' \
        'target_include_directories(write_reference PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})' \
        'target_link_libraries(write_reference PRIVATE ui Qt6::Test)' \
        >>"$work/tests/widgets/CMakeLists.txt"
fi

cmake -S "$work" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" --target write_reference -j"$(nproc)"
mkdir -p "$root/tests/widgets/reference" "$work/config"
# As the widget tests run: offscreen, in Spanish, in UTC, with no player settings.
QT_QPA_PLATFORM=offscreen LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 TZ=UTC \
    XDG_CONFIG_HOME="$work/config" \
    "$work/build/tests/widgets/write_reference" "$root/tests/widgets/reference" "${language[@]}"
