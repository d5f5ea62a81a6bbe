# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What each fuzzer's own project shares (tests/fuzz/<name>/CMakeLists.txt includes it): C++20,
# Qt Core, clang's libFuzzer with AddressSanitizer and UBSan. CROMADIX_ROOT is the source tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_package(Qt6 REQUIRED COMPONENTS Core)

# fuzz_<name> from fuzz_<name>.cpp and the SOURCES it fuzzes, with the FOLDERS they include
# from; both relative to the source tree.
function(cromadix_fuzzer name)
    cmake_parse_arguments(arg "" "" "SOURCES;FOLDERS" ${ARGN})
    list(TRANSFORM arg_SOURCES PREPEND ${CROMADIX_ROOT}/)
    list(TRANSFORM arg_FOLDERS PREPEND ${CROMADIX_ROOT}/)
    add_executable(fuzz_${name} fuzz_${name}.cpp ${arg_SOURCES})
    target_include_directories(fuzz_${name} PRIVATE ${arg_FOLDERS})
    target_link_libraries(fuzz_${name} PRIVATE Qt6::Core)
    target_compile_options(fuzz_${name} PRIVATE
        -Wall -Wextra -g -O1 -fno-omit-frame-pointer
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
