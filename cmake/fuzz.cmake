# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# The fuzz target over the parameter normalisation and the composition,
# built by clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. The logic is instrumented for the fuzzer's
# coverage, but for the standard library's string internals, which only
# slowed each run (tests/fuzz_coverage_ignore.txt).
set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} -g -O1")
set(fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
target_compile_options(cxxproto_options INTERFACE ${fuzz_sanitizers} -fsanitize=fuzzer-no-link
                       -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz_coverage_ignore.txt)
target_link_options(cxxproto_options INTERFACE ${fuzz_sanitizers})

add_executable(fuzz_parameters tests/fuzz_parameters.cpp)
target_include_directories(fuzz_parameters PRIVATE tests)
target_link_libraries(fuzz_parameters PRIVATE prototype)
target_link_options(fuzz_parameters PRIVATE -fsanitize=fuzzer)
