#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a fuzzer with clang and libFuzzer when needed, then runs it for a bounded time from
# its checked-in corpus. A crash, a broken rule or a leak fails; no usable clang skips (77).
#   run_fuzzer.sh <clang++> <source root> <work folder> <fuzzer name> <seconds>
set -euo pipefail

clangxx=$1 root=$2 work=$3 name=$4 seconds=$5
skip=77

mkdir -p "$work"
# A clang without libFuzzer cannot build any fuzzer: say so and skip, rather than fail.
probe="$work/probe.cpp"
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }' >"$probe"
if ! "$clangxx" -fsanitize=fuzzer,address,undefined "$probe" -o "$work/probe" 2>"$work/probe.log"; then
    echo "SKIP: $clangxx cannot link with -fsanitize=fuzzer (is libclang-rt-14-dev installed?):"
    cat "$work/probe.log"
    exit $skip
fi

build="$work/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root/tests/fuzz/$name" -B "$build" -DCMAKE_CXX_COMPILER="$clangxx" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCROMADIX_ROOT="$root" >"$work/configure.log" ||
        { cat "$work/configure.log"; exit 1; }
fi
cmake --build "$build" -j2

# New inputs go to the work folder; the checked-in corpus is only read.
mkdir -p "$work/corpus" "$work/artifacts"
dict=()
[ -f "$root/tests/fuzz/$name.dict" ] && dict=("-dict=$root/tests/fuzz/$name.dict")
# libFuzzer's own failure code is 77, which CTest would read as a skip.
set +e
"$build/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
    -error_exitcode=1 -timeout_exitcode=1 -artifact_prefix="$work/artifacts/" "${dict[@]}" \
    "$work/corpus" "$root/tests/fuzz/corpus/$name" >"$work/fuzz.log" 2>&1
status=$?
set -e
if [ $status -eq 0 ]; then
    grep -E '^(INFO: (Seed|Loaded|seed corpus)|Done|stat::)' "$work/fuzz.log" || true
else
    grep -v '^#[0-9]' "$work/fuzz.log" | tail -n 80
    echo "The failing input is kept under $work/artifacts/."
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log")
echo "fuzz $name: ${runs:-?} executions in ${seconds} s, exit status $status"
exit $status
