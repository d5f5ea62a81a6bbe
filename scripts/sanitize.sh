#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, then runs the unit, widget and reliability tests there. Any sanitizer report,
# a leak included, fails. Expects what scripts/setup.sh installs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-asan"

# -O1 keeps the run quick and the stack traces readable; the Debug type keeps Qt's asserts.
cmake -S "$root" -B "$build" -DCROMADIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" >/dev/null
# Only what the chosen tests run.
source "$root/scripts/labelled-tests.sh"
labels=(unit widgets reliability)
build_labelled_tests "$build" "${labels[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/tests/reliability/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# LeakSanitizer stops the process's threads with ptrace when it exits; where that is not
# allowed it cannot look and would pass everything. Prove here that a leak is reported.
probe="$build/lsan-probe"
printf '%s\n' '#include <cstdlib>' 'void *kept;' \
    'int main() { kept = std::malloc(64); kept = nullptr; return 0; }' >"$probe.cpp"
"${CXX:-c++}" -fsanitize=address -g "$probe.cpp" -o "$probe"
if "$probe" >"$probe.log" 2>&1 || ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$probe.log"; then
    echo "sanitize: LeakSanitizer does not work here, so leaks would go unseen:" >&2
    cat "$probe.log" >&2
    exit 1
fi

status=0
run_labelled_tests "$build" "${labels[@]}" || status=$?
# A report from a sanitizer always fails its test; this also catches one that did not.
if grep -En 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$build/Testing/Temporary/LastTest.log"; then
    echo "sanitize: sanitizer reports above" >&2
    status=1
fi
exit $status
