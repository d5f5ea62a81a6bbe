#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of some labels in a configured build folder: their programs built, then the tests
# run. Sourced by test.sh (--quick) and sanitize.sh. Labels here: unit, widgets, reliability,
# each with a target tests_LABEL that builds the programs its tests run (tests/CMakeLists.txt).

# build_labelled_tests BUILD_FOLDER LABEL...
build_labelled_tests() {
    local build=$1 label targets=()
    shift
    for label in "$@"; do targets+=("tests_$label"); done
    cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
    # ctest leaves a test's command empty when its program is missing: one the label's target
    # does not build.
    local listing
    listing=$(cd "$build" && ctest -N -V -L "$(label_pattern "$@")")
    if grep -qE '^[0-9]+: Test command: *$' <<<"$listing"; then
        echo "Tests labelled $* whose programs no tests_<label> target builds:" >&2
        grep -A1 -E '^[0-9]+: Test command: *$' <<<"$listing" | grep -E 'Test +#' >&2
        return 1
    fi
}

# run_labelled_tests BUILD_FOLDER LABEL...
run_labelled_tests() {
    local build=$1
    shift
    (cd "$build" && ctest --output-on-failure -j"$(nproc)" -L "$(label_pattern "$@")")
}

label_pattern() {
    echo "^($(IFS='|' && echo "$*"))\$"
}
