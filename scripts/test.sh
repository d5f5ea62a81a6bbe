#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and runs every test.
#   --quick  only the unit and widget tests, on the build already in build/ (brought up to date
#            first): the loop to run while changing the code, in seconds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${1:-}" = --quick ]; then
    if [ ! -f "$root/build/CMakeCache.txt" ]; then
        echo "test.sh --quick: no build in build/ yet; run bash scripts/test.sh once" >&2
        exit 1
    fi
    source "$root/scripts/labelled-tests.sh"
    build_labelled_tests "$root/build" unit widgets
    run_labelled_tests "$root/build" unit widgets
    exit
fi
if [ $# -gt 0 ]; then
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2
fi
setup_for=test
source "$root/scripts/setup.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
bash "$root/scripts/sanitize.sh"
